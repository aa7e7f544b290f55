/*
 * Offers pictures and videos from the camera, the gallery and files through one shared
 * `ImageOperation`. A request first calls `begin` with its callback, then starts a source or
 * `prepare`; the getters read what the operation holds at that moment. As the state is shared, a
 * later request can replace an earlier one's result, so callers should take the bytes when their
 * callback comes. Saving to the gallery goes through `GallerySaver` instead.
 */
#include "media/camera/DeviceImage.h"

#include "media/camera/GallerySaver.h"
#include "media/camera/ImageOperation.h"
#include "media/camera/PreparedPhoto.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/PhotoLibrary.h"
#include "runtime/io/File.h"

#include <cmath>

namespace tavelin {

namespace {

constexpr double defaultWidth = 1024;
constexpr double defaultHeight = 768;

ImageOperation& operation() {
    return service<ImageOperation>();
}

/// False when the source is not `supported`, and the fallback file is being read instead.
bool beginCapture(bool supported, Callback<> onDone, const PictureOptions& options) {
    operation().clearPicture();
    operation().begin(ImageOperation::Kind::Picture, std::move(onDone), options.imageW,
                      options.imageH);
    // On false the caller must start no source of its own. Without a fallback file the failure is
    // posted, so `fail` runs from the event loop and not inside the caller's own call.
    if (supported)
        return true;
    // Nothing else could ever end the operation.
    if (options.loadThisFileIfNotSupporting.isEmpty())
        EventLoop::post({&operation(), [] { operation().fail(CaptureFailure::NoCamera); }});
    else
        operation().readFile(options.loadThisFileIfNotSupporting);
    return false;
}

} // namespace

DeviceImage::Settings& DeviceImage::settings() {
    return service<Settings>();
}

QByteArray DeviceImage::imageBytes() {
    return operation().imageBytes;
}

QImage DeviceImage::imageBitmapData() {
    return operation().imageBitmapData;
}

QByteArray DeviceImage::videoBytes() {
    return operation().videoBytes;
}

CaptureFailure DeviceImage::failure() {
    return operation().failure;
}

bool DeviceImage::isSupported() {
    return service<Camera>().isSupported();
}

void DeviceImage::getCameraImage(Callback<> onImageReady, const PictureOptions& options) {
    if (!beginCapture(isSupported(), std::move(onImageReady), options))
        return;
    // The capture request is built inside the function given to `withPermission`, and so only when
    // that function runs.
    operation().withPermission(
        Permission::Camera, [] { service<Camera>().takePhotograph(operation().captureRequest()); });
}

void DeviceImage::loadImageFromGallery(Callback<> onImageLoaded, const std::optional<QRectF>& rect,
                                       const PictureOptions& options) {
    if (!beginCapture(service<PhotoLibrary>().isSupported(), std::move(onImageLoaded), options))
        return;
    // `rect` is captured by value, because the caller's reference may be gone by the time the
    // function runs.
    operation().withPermission(Permission::Storage, [rect] {
        service<PhotoLibrary>().pickImage(operation().captureRequest(), rect);
    });
}

void DeviceImage::loadFile(Callback<> onImageReady, const QString& file, double imageW,
                           double imageH) {
    operation().begin(ImageOperation::Kind::Picture, std::move(onImageReady), imageW, imageH);
    operation().readFile(file);
}

void DeviceImage::resizeLoadedImage(Callback<> onResized, const ResizeImageOptions& options) {
    operation().begin(ImageOperation::Kind::Picture, std::move(onResized));
    // Null means that no bytes were given and the picture already loaded is used. Given bytes take
    // its place in the shared operation, so `imageBytes` returns them from here on.
    if (!options.fileBytes.isNull()) {
        operation().imageBytes = options.fileBytes;
    } else if (operation().imageBytes.isEmpty()) {
        Log::warning("No image loaded yet");
        // `begin` has already taken the callback, so the operation must be ended here too.
        operation().finish();
        return;
    }
    // NaN stands for a side not given. With `forceToResize`, a width of 300 and no height gives
    // 300 by 768; without it the NaN goes on to `prepare`.
    const auto side = [&](double given, double usual) {
        return options.forceToResize && std::isnan(given) ? usual : given;
    };
    operation().prepare(side(options.newWidth, defaultWidth),
                        side(options.newHeight, defaultHeight));
}

void DeviceImage::loadVideo(Callback<> onVideoReady, const QString& videoFileTarget) {
    // Drops the picture of an earlier request, which the getters would otherwise still give beside
    // the video.
    operation().clearPicture();
    operation().begin(ImageOperation::Kind::Video, std::move(onVideoReady));
    operation().readFile(videoFileTarget);
}

void DeviceImage::saveImageToGallery(const QByteArray& file, Callback<> onImageSaved) {
    service<GallerySaver>().saveBytes(file, std::move(onImageSaved));
}

void DeviceImage::saveImageToGallery(const QString& address, Callback<> onImageSaved) {
    service<GallerySaver>().saveFrom(address, std::move(onImageSaved));
}

quint32 DeviceImage::getOrientation(const QByteArray& ImageBytes) {
    return PreparedPhoto::orientationOf(ImageBytes);
}

// Judges by the extension alone, in any case of letters, and does not open the file: `A.PNG`
// passes whatever it contains.
bool DeviceImage::isImage(const QString& targetFile) {
    const QString extension = File(targetFile).extension().toLower();
    return extension.contains("jpg") || extension.contains("png") || extension.contains("gif");
}

} // namespace tavelin
