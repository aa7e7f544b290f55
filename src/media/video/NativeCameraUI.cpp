/*
 * Records a video through one shared VideoCapture, which keeps the camera extension, the waiting
 * callback and the last recording. A request goes through the authorisation, if that is still
 * needed, then the launch, the reading of the recorded file and the callback. Each stage removes
 * the listeners of the one before, so that a later request does not get its events twice.
 */
#include "media/video/NativeCameraUI.h"

#include "foundation/device/DevicePrefrence.h"
#include "media/video/VideoFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/VideoExtensions.h"

namespace tavelin {

namespace {

constexpr int longestRecording = 60;

class VideoCapture final : public Object {
public:
    // Looks the extension up on first use and keeps it. While none is found the result is null,
    // and the next call looks again.
    const Ref<CameraUIExtension>& camera() {
        if (!camera_)
            camera_ = findExtension<CameraUIExtension>();
        return camera_;
    }

    void begin(Callback<> onDone) {
        onDone_ = std::move(onDone);
        if (camera()->hasAuthorisation())
            launch();
        else
            authorise();
    }

    QByteArray fileByte;

private:
    void authorise() {
        // Listening starts before the request, so an answer that comes during the call is not
        // missed.
        camera_->addEventListener(CameraUIExtension::AUTHORISATION_CHANGED, this,
                                  &VideoCapture::authorisationChanged);
        switch (camera_->authorisationStatus()) {
            using enum CameraUIExtension::Authorisation;
        case ShouldExplain:
        case NotDetermined:
            Log::debug("** REQUEST ACCESS: This will display the permission dialog **");
            break;
        // No request is made for these three, but the listener stays: if the status becomes
        // Authorised later, the camera opens then.
        case Denied:
        case Unknown:
        case Restricted:
            Log::debug("** ACCESS DENIED: You should inform your user appropriately **");
            return;
        case Authorised: Log::debug("** AUTHORISED: Camera will be available **"); break;
        }
        camera_->requestAuthorisation();
    }

    void authorisationChanged() {
        // Any other status leaves the listener in place and goes on waiting.
        if (camera_->authorisationStatus() == CameraUIExtension::Authorisation::Authorised)
            launch();
    }

    void launch() {
        // One request opens the camera once, however often the authorisation changes later.
        camera_->removeEventListeners(this);
        camera_->addEventListener(Event::COMPLETE, this, &VideoCapture::completed);
        camera_->addEventListener(Event::CANCEL, this, &VideoCapture::cancelled);
        Log::debug("Launch the camera");
        camera_->launch(CameraUIExtension::MediaType::Video,
                        {.videoQuality = CameraUIExtension::Quality::Low,
                         .maximumDuration = longestRecording,
                         .galleryCopyQuality = DevicePrefrence::isAndroid() ? 0 : 1});
    }

    void completed(CameraUIExtension::Completion& event) {
        Log::debug("** camera closed **");
        camera_->removeEventListeners(this);
        readVideoFile(event.path, {this, &VideoCapture::fileRead});
    }

    // The bytes are stored before the callback runs, because the callback reads them through
    // NativeCameraUI::fileByte(). A failed read replaces the earlier recording with null and still
    // calls back.
    void fileRead(const QByteArray& bytes) {
        fileByte = bytes;
        if (!bytes.isNull())
            Log::debug("*** The file size is : " + QString::number(bytes.size()));
        onDone_();
    }

    // The callback is not called, and fileByte keeps the recording from before.
    void cancelled() {
        camera_->removeEventListeners(this);
        Log::debug("user cancel");
    }

    Ref<CameraUIExtension> camera_;
    Callback<> onDone_;
};

} // namespace

// The null check comes first, so a device without the extension gives false here.
bool NativeCameraUI::isSupport() {
    const Ref<CameraUIExtension>& camera = service<VideoCapture>().camera();
    return camera && camera->isSupported();
}

void NativeCameraUI::captureVideo(Callback<> OnDone) {
    service<VideoCapture>().begin(std::move(OnDone));
}

QByteArray NativeCameraUI::fileByte() {
    return service<VideoCapture>().fileByte;
}

} // namespace tavelin
