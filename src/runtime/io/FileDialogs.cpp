/*
 * Shows Qt's file dialogs one at a time and hands on the chosen path as a File. Each request
 * builds a fresh dialog with its mode and call-back, adds its own settings and opens it without
 * waiting; the choice then arrives through the event loop.
 */
#include "runtime/io/FileDialogs.h"

#include "runtime/core/EventLoop.h"

#include <QFileDialog>

namespace tavelin {

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    void browseForOpen(const QString& title, const std::vector<FileFilter>& filters,
                       Chosen chosen) override {
        QStringList nameFilters;
        for (const FileFilter& filter : filters) {
            // Qt wants the patterns in brackets, parted by spaces: "Images" with "*.jpg;*.png"
            // becomes "Images (*.jpg *.png)".
            const QString patterns = filter.extension.split(u';', Qt::SkipEmptyParts).join(u' ');
            nameFilters.append(QStringLiteral("%1 (%2)").arg(filter.description, patterns));
        }
        prepare(title, QFileDialog::ExistingFile, std::move(chosen));
        dialog_->setNameFilters(nameFilters);
        dialog_->open();
    }

    void browseForDirectory(const QString& title, Chosen chosen) override {
        prepare(title, QFileDialog::Directory, std::move(chosen));
        dialog_->open();
    }

    void browseForSave(const QString& title, Chosen chosen) override {
        prepare(title, QFileDialog::AnyFile, std::move(chosen));
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->open();
    }

private:
    void prepare(const QString& title, QFileDialog::FileMode mode, Chosen chosen) {
        // Destroys the dialog before it, so a request made while one is still open closes that one
        // unanswered. Settings go on the new dialog and so must follow this call.
        dialog_ = std::make_unique<QFileDialog>(nullptr, title);
        dialog_->setFileMode(mode);
        QObject::connect(dialog_.get(), &QFileDialog::fileSelected,
                         [chosen = std::move(chosen)](const QString& path) {
                             // Later, because the call-back may replace this dialog by the next.
                             EventLoop::post(unowned([chosen, path] { chosen(File(path)); }));
                         });
    }

    std::unique_ptr<QFileDialog> dialog_;
};

} // namespace

std::unique_ptr<FileDialogs> FileDialogs::createDefault() {
    return std::make_unique<QtFileDialogs>();
}

} // namespace tavelin
