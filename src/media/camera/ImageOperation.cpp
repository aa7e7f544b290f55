/*
 * Carries one request for a picture or a video from the permission to the completion callback,
 * leaving the results in public fields. `begin` has to come first, because the later steps go by
 * the kind, the box and the callback that it stores. A captured item arrives as bytes or as a file
 * to read, and both ways meet in `received`. From there a picture may go through preparation,
 * while anything else completes at once.
 */
#include "media/camera/ImageOperation.h"

#include "media/camera/PreparedPhoto.h"
#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/io/File.h"

#include <cmath>

namespace tavelin {

void ImageOperation::begin(Kind kind, Callback<> onDone, double boxWidth, double boxHeight) {
    kind_ = kind;
    failure = CaptureFailure::None;
    onDone_ = std::move(onDone);
    boxWidth_ = boxWidth;
    boxHeight_ = boxHeight;
}

void ImageOperation::clearPicture() {
    imageBytes = {};
    imageBitmapData = {};
}

void ImageOperation::withPermission(Permission permission, std::function<void()> open) {
    auto& permissions = service<Permissions>();
    // Drops an opener left from an earlier call, so that a late answer cannot start it.
    whenGranted_ = nullptr;
    if (permissions.isGranted(permission)) {
        open();
        return;
    }

    wanted_ = permission;
    // Stored before the request is made, so that the answer finds it.
    whenGranted_ = std::move(open);
    permissions.addEventListener(PermissionEvent::PERMISSION_STATUS, this,
                                 &ImageOperation::answered);
    if (!permissions.tryRequest(permission)) {
        // Emptied before the failure is reported; otherwise the answer to the other request could
        // still open the camera afterwards.
        whenGranted_ = nullptr;
        Log::debug("another request is in progress");
        fail(CaptureFailure::NotPermitted);
    }
}

void ImageOperation::answered(PermissionEvent& event) {
    if (event.permission != wanted_ || !whenGranted_)
        return;
    // The slot is emptied before the call, so a repeated notice does nothing, and `open` may
    // itself wait for a further permission without losing its new opener.
    const auto open = std::exchange(whenGranted_, nullptr);
    if (event.status == PermissionStatus::Granted) {
        open();
    } else {
        Log::debug("Use had no permission to open camera");
        fail(CaptureFailure::NotPermitted);
    }
}

CaptureRequest ImageOperation::captureRequest() {
    const auto captured = [this](const CapturedItem& item) {
        // An item with a path is read from there first; otherwise its bytes are taken directly.
        item.file.isEmpty() ? received(item.bytes) : readFile(item.file);
    };
    const auto failed = [this](const QString& reason) {
        Log::warning("The camera failed: " + reason);
        fail(CaptureFailure::CameraFailed);
    };
    return {.onCaptured = {this, captured},
            .onCancel = {this, &ImageOperation::cancelled},
            .onFailed = {this, failed}};
}

void ImageOperation::readFile(const QString& path) {
    const File file = File::inApplication(path);
    file.readAsync({this, [this, file](const std::optional<QByteArray>& bytes) {
                        if (bytes)
                            received(*bytes);
                        else
                            Log::debug("Cannot read " + file.nativePath());
                    }});
}

void ImageOperation::received(const QByteArray& bytes) {
    (kind_ == Kind::Video ? videoBytes : imageBytes) = bytes;
    // With `autoResize` off and a NaN box width, the picture completes just as it was captured.
    if (kind_ == Kind::Picture && (DeviceImage::settings().autoResize || !std::isnan(boxWidth_)))
        DeviceImage::resizeLoadedImage(
            onDone_, {.newWidth = boxWidth_, .newHeight = boxHeight_, .fileBytes = bytes});
    else
        finish();
}

void ImageOperation::prepare(double boxWidth, double boxHeight) {
    // The closure holds its own copy of the bytes, so a change to `imageBytes` before that turn
    // does not alter the work.
    EventLoop::post({this, [this, source = imageBytes, boxWidth, boxHeight] {
                         try {
                             const PreparedPhoto photo =
                                 PreparedPhoto::from(source, boxWidth, boxHeight);
                             // Both results are replaced only after the preparation has succeeded;
                             // an error leaves the earlier ones in place.
                             imageBytes = photo.bytes;
                             imageBitmapData = photo.picture;
                         } catch (const RuntimeError& error) {
                             Log::warning("File cannot load: " + error.text());
                             return;
                         }
                         finish();
                     }});
}

void ImageOperation::fail(CaptureFailure why) {
    // Set before the completion function runs, which can then read it.
    failure = why;
    clearPicture();
    videoBytes = {};
    finish();
}

// Clears the same results as `fail`, but `failure` keeps the `None` from `begin`.
void ImageOperation::cancelled() {
    clearPicture();
    videoBytes = {};
    finish();
}

} // namespace tavelin
