// The members of DeviceImage that bring videos.

#include "foundation/device/DevicePrefrence.h"
#include "foundation/images/BitmapEffects.h"
#include "media/camera/DeviceImage.h"
#include "media/camera/ImageOperation.h"
#include "media/video/NativeCameraUI.h"
#include "media/video/VideoFile.h"
#include "media/video/VideoManaerAsist.h"
#include "media/video/VideoStill.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

// An opaque dark grey square of 200 by 200 stands in for the still on iOS.
constexpr double placeholderSide = 200;
constexpr QRgb placeholderColor = 0xff222222;

// The bytes go into the shared ImageOperation before finish(), so whoever is told of the end finds
// them there. Null bytes are passed on like others.
void finishWithVideo(const QByteArray& bytes) {
    auto& operation = service<ImageOperation>();
    operation.videoBytes = bytes;
    operation.finish();
}

// Fills both forms of the picture, the bitmap and a JPG at quality 100, before it finishes the
// operation.
void finishWithStill(const QImage& picture) {
    auto& operation = service<ImageOperation>();
    operation.imageBitmapData = picture;
    operation.imageBytes = BitmapEffects::createJPG(picture, 100);
    operation.finish();
}

// The callback is kept by the shared operation. The two finishing helpers look that operation up
// again, so they capture nothing and can be passed on as plain functions.
ImageOperation& beginVideo(Callback<> onDone) {
    auto& operation = service<ImageOperation>();
    operation.begin(ImageOperation::Kind::Video, std::move(onDone));
    return operation;
}

} // namespace

void DeviceImage::getVideoCamera(Callback<> onVideoReady) {
    ImageOperation& operation = beginVideo(std::move(onVideoReady));
    operation.clearPicture();
    if (NativeCameraUI::isSupport()) {
        // The bytes are fetched inside the callback, since fileByte() holds this recording only by
        // then.
        NativeCameraUI::captureVideo([] { finishWithVideo(NativeCameraUI::fileByte()); });
    } else if (isSupported()) {
        // The lambda refers to the shared operation itself, not to a local variable, so it may run
        // after this method has returned.
        operation.withPermission(Permission::Camera, [&operation] {
            service<Camera>().recordVideo(operation.captureRequest());
        });
    } else {
        // With neither kind of camera the operation still finishes, with a null array as its
        // video.
        finishWithVideo({});
    }
}

bool DeviceImage::isVideoFromGallerySupports() {
    return VideoManaerAsist::isSupports();
}

void DeviceImage::loadVideoFromGallery(Callback<> onImageLoaded,
                                       const QString& loadThisFileIfOnPC) {
    beginVideo(std::move(onImageLoaded));
    if (isVideoFromGallerySupports()) {
        // rawPath() is asked for only once the gallery has called back.
        VideoManaerAsist::loadVideoFromGallery(
            [] { readVideoFile(VideoManaerAsist::rawPath(), &finishWithVideo); });
    } else if (DevicePrefrence::isItPC() && !loadThisFileIfOnPC.isNull()) {
        readVideoFile(loadThisFileIfOnPC, &finishWithVideo);
    }
}

void DeviceImage::captureVideoDemo(Callback<> OnDone, const QByteArray& VideoBytes) {
    ImageOperation& operation = beginVideo(std::move(OnDone));
    // A null argument keeps the video of the earlier operation, and the still is then taken from
    // that.
    if (!VideoBytes.isNull())
        operation.videoBytes = VideoBytes;
    if (DevicePrefrence::isIOS()) {
        finishWithStill(BitmapEffects::canvas(placeholderSide, placeholderSide,
                                              QImage::Format_RGB32, placeholderColor));
    } else {
        service<VideoStill>().take(operation.videoBytes, &finishWithStill);
    }
}

} // namespace tavelin
