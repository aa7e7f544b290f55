#pragma once

#include "media/camera/DeviceImage.h"
#include "runtime/device/Camera.h"
#include "runtime/io/Permissions.h"

#include <functional>

namespace tavelin {

/// The one operation of DeviceImage and its results, `service<ImageOperation>()`: from the
/// permission over the captured item to the completion function.
class ImageOperation final : public Object {
public:
    enum class Kind { Picture, Video };

    /// Takes over the completion slot and remembers the box.
    void begin(Kind kind, Callback<> onDone, double boxWidth = NaN, double boxHeight = NaN);
    void clearPicture();

    /// Runs `open` once the permission is granted; never when it is refused.
    void withPermission(Permission permission, std::function<void()> open);
    /// Leads what a camera or picker hands over into this operation.
    CaptureRequest captureRequest();
    void readFile(const QString& path);
    /// Of `imageBytes`, in a later turn.
    void prepare(double boxWidth, double boxHeight);
    void finish() const { onDone_(); }
    /// Clears the results, remembers why and calls the completion function.
    void fail(CaptureFailure why);

    QByteArray imageBytes;
    QImage imageBitmapData;
    QByteArray videoBytes;
    CaptureFailure failure = CaptureFailure::None;

private:
    void answered(PermissionEvent& event);
    void received(const QByteArray& bytes);
    void cancelled();

    Kind kind_ = Kind::Picture;
    Callback<> onDone_;
    double boxWidth_ = NaN;
    double boxHeight_ = NaN;
    Permission wanted_ = Permission::Camera;
    std::function<void()> whenGranted_;
};

} // namespace tavelin
