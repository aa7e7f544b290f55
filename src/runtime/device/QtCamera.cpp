#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Camera.h"
#include "runtime/device/Viewfinder.h"

#include <QAudioInput>
#include <QCamera>
#include <QFile>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QTemporaryDir>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <optional>

namespace tavelin {

namespace {

/// Qt reports neither a camera that cannot be opened nor a photograph that it cannot encode.
constexpr qint64 longestWait = 20'000;

QCameraDevice rearCamera() {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.position() == QCameraDevice::BackFace)
            return device;
    }
    return QMediaDevices::defaultVideoInput();
}

/// One showing of the viewfinder. `onEnd` gets the photograph or the video, or nothing.
class Shoot final : public Object {
public:
    enum class Kind { Photograph, Video };

    /// `onEnd` gets the bytes, or none with the reason of a failure, or none and no reason after a
    /// cancel.
    Shoot(Kind kind, Callback<const QByteArray&, const QString&> onEnd) : onEnd_(std::move(onEnd)) {
        session_.setVideoSink(&preview_);
        on(&preview_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            if (frame.isValid())
                firstPicture_.stop();
            viewfinder_.showFrame(frame.toImage());
        });
        on(&camera_, &QCamera::errorOccurred, [this] { fail(camera_.errorString()); });
        on(&viewfinder_, &QDialog::rejected, [this] { onEnd_({}, {}); });
        kind == Kind::Video ? prepareVideo() : preparePhotograph();

        failUnlessStopped(firstPicture_, "It gives no picture");
        // Last, as it sets the pictures flowing. A preview that joins later can stay paused, and
        // then closing the session never returns.
        session_.setCamera(&camera_);
        camera_.start();
        viewfinder_.setShutterEnabled(kind == Kind::Video || capture_.isReadyForCapture());
        viewfinder_.show();
    }

    Kind kind() const { return filming_ ? Kind::Video : Kind::Photograph; }

private:
    struct Filming {
        QAudioInput microphone;
        QMediaRecorder recorder;
    };

    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        QObject::connect(sender, signal, &receiver_, handler);
    }

    void preparePhotograph() {
        session_.setImageCapture(&capture_);
        capture_.setFileFormat(QImageCapture::JPEG);
        on(&capture_, &QImageCapture::readyForCaptureChanged,
           [this](bool ready) { viewfinder_.setShutterEnabled(ready); });
        on(&capture_, &QImageCapture::imageSaved, [this](int, const QString& path) { take(path); });
        on(&capture_, &QImageCapture::errorOccurred, [this] { fail(capture_.errorString()); });
    }

    void prepareVideo() {
        filming_ = std::make_unique<Filming>();
        QMediaRecorder* recorder = &filming_->recorder;
        session_.setAudioInput(&filming_->microphone);
        session_.setRecorder(recorder);
        // Qt's own choice, H.264 and MPEG-4 can each end at an encoder that does not work. A
        // platform without these codecs takes its nearest.
        QMediaFormat format(QMediaFormat::WebM);
        format.setVideoCodec(QMediaFormat::VideoCodec::VP8);
        format.setAudioCodec(QMediaFormat::AudioCodec::Opus);
        recorder->setMediaFormat(format);
        recorder->setOutputLocation(QUrl::fromLocalFile(folder_.filePath("video")));
        on(recorder, &QMediaRecorder::errorOccurred,
           [this, recorder] { fail(recorder->errorString()); });
        on(recorder, &QMediaRecorder::recorderStateChanged, [this, recorder] {
            if (recorder->recorderState() == QMediaRecorder::StoppedState)
                return take(recorder->actualLocation().toLocalFile());
            viewfinder_.showRecording(true);
            viewfinder_.setShutterEnabled(true);
        });
        viewfinder_.showRecording(false);
    }

    void release() {
        // Without a folder Qt would save among the user's own pictures.
        if (!folder_.isValid()) {
            fail(folder_.errorString());
        } else if (!filming_) {
            failUnlessStopped(saving_, "The photograph was not saved");
            // Only a saved file carries the Exif block, which says how the device was held.
            capture_.captureToFile(folder_.filePath("photograph.jpg"));
        } else if (filming_->recorder.recorderState() == QMediaRecorder::StoppedState) {
            startFilming();
        } else {
            filming_->recorder.stop();
        }
    }

    void startFilming() {
        filming_->recorder.record();
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
        // Qt's GStreamer back end links the encoder before starting it, and a picture that arrives
        // in between stops the camera for good.
        session_.setCamera(nullptr);
        session_.setCamera(&camera_);
#endif
    }

    void take(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            onEnd_(file.readAll(), {});
        else
            fail(file.errorString());
    }

    void failUnlessStopped(Timer& timer, const QString& reason) {
        timer.startOnce(longestWait, {this, [this, reason] { fail(reason); }});
    }

    void fail(const QString& reason) {
        onEnd_({}, reason.isEmpty() ? QStringLiteral("Unknown error") : reason);
    }

    Callback<const QByteArray&, const QString&> onEnd_;
    Timer firstPicture_;
    Timer saving_;
    QTemporaryDir folder_;
    QCamera camera_{rearCamera()};
    QImageCapture capture_;
    std::unique_ptr<Filming> filming_;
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
        open(Shoot::Kind::Photograph, std::move(request));
    }

    void recordVideo(CaptureRequest request) override {
        open(Shoot::Kind::Video, std::move(request));
    }

private:
    void open(Shoot::Kind kind, CaptureRequest request) {
        // Qt would open a camera of no device, and show a viewfinder that never gets a picture.
        if (!isSupported()) {
            ending_.stop();
            shoot_.reset();
            request_ = {};
            return EventLoop::post(unowned([onFailed = std::move(request.onFailed)] {
                onFailed("There is no camera on this device");
            }));
        }
        request_ = std::move(request);
        // A second tap on the caller's button finds the viewfinder already open.
        if (shoot_ && shoot_->kind() == kind && !ending_.isRunning())
            return;
        ending_.stop();
        shoot_.emplace(kind,
                       Callback<const QByteArray&, const QString&>(this, &QtCamera::endLater));
    }

    // The shoot cannot be destroyed from inside one of its own signals.
    void endLater(const QByteArray& taken, const QString& failure) {
        if (!ending_.isRunning())
            ending_.startOnce(0, {this, [this, taken, failure] { end(taken, failure); }});
    }

    void end(const QByteArray& taken, const QString& failure) {
        shoot_.reset();
        const CaptureRequest request = std::exchange(request_, {});
        if (!taken.isEmpty())
            request.onCaptured({.bytes = taken});
        else if (!failure.isEmpty())
            request.onFailed(failure);
        else
            request.onCancel();
    }

    CaptureRequest request_;
    Timer ending_;
    std::optional<Shoot> shoot_;
};

} // namespace

std::unique_ptr<Camera> Camera::createDefault() {
    return std::make_unique<QtCamera>();
}

} // namespace tavelin
