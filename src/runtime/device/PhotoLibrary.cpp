/*
 * Offers the user's pictures folder through Qt: a file dialog picks a picture, and new ones are
 * saved there as PNG. The dialog is made on first use and then reused, so its handlers answer
 * whichever request was stored last.
 */
#include "runtime/device/PhotoLibrary.h"

#include "runtime/core/EventLoop.h"
#include "runtime/display/ImageCodec.h"

#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace tavelin {

namespace {

QDir picturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

class QtPhotoLibrary final : public PhotoLibrary {
public:
    bool isSupported() const override { return picturesFolder().exists(); }

    void pickImage(CaptureRequest request, const std::optional<QRectF>&) override {
        request_ = std::move(request);
        if (!picker_)
            createPicker();
        picker_->open();
    }

    bool addImage(const QImage& image) override {
        // QSaveFile writes to a temporary file and renames it in commit, so a failed step leaves
        // no half-written picture. The random name keeps pictures from overwriting one another.
        QSaveFile file(
            picturesFolder().filePath(QUuid::createUuid().toString(QUuid::Id128) + ".png"));
        return file.open(QIODevice::WriteOnly) && file.write(ImageCodec::encodePng(image)) > 0 &&
               file.commit();
    }

private:
    void createPicker() {
        picker_.emplace(nullptr, QString(), picturesFolder().path(), "*.jpg *.jpeg *.png *.gif");
        picker_->setFileMode(QFileDialog::ExistingFile);
        // Otherwise closing the picker could count as closing the last window and end the
        // application.
        picker_->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(&*picker_, &QDialog::rejected,
                         [this] { EventLoop::turn(request_.onCancel); });
        QObject::connect(&*picker_, &QFileDialog::fileSelected, [this](const QString& file) {
            EventLoop::turn([&] { request_.onCaptured({.file = file}); });
        });
    }

    CaptureRequest request_;
    std::optional<QFileDialog> picker_;
};

} // namespace

std::unique_ptr<PhotoLibrary> PhotoLibrary::createDefault() {
    return std::make_unique<QtPhotoLibrary>();
}

} // namespace tavelin
