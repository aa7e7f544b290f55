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

/// Exactly one of the three is called, in a later turn, unless a new request replaces this one.
struct CaptureRequest {
    Callback<const CapturedItem&> onCaptured;
    /// The user closed the camera or the picker without taking anything.
    Callback<> onCancel;
    /// Nothing could be taken: there is no camera, or it could not be opened or gave no picture.
    /// With the reason, for the log.
    Callback<const QString&> onFailed;
};

/// The device's camera interface: `service<Camera>()`. The caller sees to the permission.
class Camera {
public:
    virtual ~Camera() = default;

    virtual bool isSupported() const = 0;
    /// Shows the viewfinder and returns. Without a camera the request fails.
    virtual void takePhotograph(CaptureRequest request) = 0;
    /// The same for a video.
    virtual void recordVideo(CaptureRequest request) = 0;

    static std::unique_ptr<Camera> createDefault();
};

} // namespace tavelin
