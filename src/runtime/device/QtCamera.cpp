#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/device/Camera.h"
#include "runtime/device/Viewfinder.h"

#include <QCamera>
#include <QFile>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <optional>

namespace tavelin {

namespace {

QCameraDevice rearCamera() {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.position() == QCameraDevice::BackFace)
            return device;
    }
    return QMediaDevices::defaultVideoInput();
}

/// One showing of the viewfinder. `onEnd` gets the photograph, or nothing.
class Shoot {
public:
    explicit Shoot(Callback<const QByteArray&> onEnd) : onEnd_(std::move(onEnd)) {
        session_.setCamera(&camera_);
        session_.setImageCapture(&capture_);
        session_.setVideoSink(&preview_);
        capture_.setFileFormat(QImageCapture::JPEG);

        on(&preview_, &QVideoSink::videoFrameChanged,
           [this](const QVideoFrame& frame) { viewfinder_.showFrame(frame.toImage()); });
        on(&capture_, &QImageCapture::readyForCaptureChanged,
           [this](bool ready) { viewfinder_.setShutterEnabled(ready); });
        on(&capture_, &QImageCapture::imageSaved, [this](int, const QString& path) { take(path); });
        on(&capture_, &QImageCapture::errorOccurred, [this] { fail(capture_.errorString()); });
        on(&camera_, &QCamera::errorOccurred, [this] { fail(camera_.errorString()); });
        on(&viewfinder_, &QDialog::rejected, [this] { onEnd_({}); });

        camera_.start();
        viewfinder_.setShutterEnabled(capture_.isReadyForCapture());
        viewfinder_.show();
    }

private:
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        QObject::connect(sender, signal, &receiver_, handler);
    }

    // Only a saved file carries the Exif block, which says how the device was held.
    void release() { capture_.captureToFile(folder_.filePath("photograph.jpg")); }

    void take(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            onEnd_(file.readAll());
        else
            fail(file.errorString());
    }

    void fail(const QString& reason) {
        Log::warning("The camera failed: " + reason);
        onEnd_({});
    }

    Callback<const QByteArray&> onEnd_;
    QTemporaryDir folder_;
    QCamera camera_{rearCamera()};
    QImageCapture capture_;
    QVideoSink preview_;
    QMediaCaptureSession session_;
    Viewfinder viewfinder_{[this] { release(); }};
    /// Last, so that no signal reaches a member that is already destroyed.
    QObject receiver_;
};

class QtCamera final : public Camera, public Object {
public:
    bool isSupported() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    void takePhotograph(CaptureRequest request) override {
        request_ = std::move(request);
        // A second tap on the caller's button finds the viewfinder already open.
        if (!shoot_)
            shoot_.emplace(Callback<const QByteArray&>(this, &QtCamera::endLater));
    }

private:
    // The shoot cannot be destroyed from inside one of its own signals.
    void endLater(const QByteArray& photograph) {
        if (std::exchange(ending_, true))
            return;
        EventLoop::post({this, [this, photograph] {
                             shoot_.reset();
                             ending_ = false;
                             if (photograph.isEmpty())
                                 request_.onCancel();
                             else
                                 request_.onCaptured({.bytes = photograph});
                         }});
    }

    CaptureRequest request_;
    bool ending_ = false;
    std::optional<Shoot> shoot_;
};

} // namespace

std::unique_ptr<Camera> Camera::createDefault() {
    return std::make_unique<QtCamera>();
}

} // namespace tavelin
