#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tavelin {

/// What the camera or the photo library hands over: a file, or else the bytes themselves.
struct CapturedItem {
    QString file;
    QByteArray bytes;
};

/// Exactly one of the two is called, in a later turn, unless a new request replaces this one.
struct CaptureRequest {
    Callback<const CapturedItem&> onCaptured;
    Callback<> onCancel;
};

/// The device's camera interface: `service<Camera>()`. The caller sees to the permission.
class Camera {
public:
    virtual ~Camera() = default;

    virtual bool isSupported() const = 0;
    /// Shows the viewfinder and returns. A camera that fails counts as cancelled.
    virtual void takePhotograph(CaptureRequest request) = 0;
    /// The same for a video.
    virtual void recordVideo(CaptureRequest request) = 0;

    static std::unique_ptr<Camera> createDefault();
};

} // namespace tavelin
