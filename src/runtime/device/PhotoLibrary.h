#pragma once

#include "runtime/device/Camera.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace tavelin {

/// The user's own pictures: `service<PhotoLibrary>()`. The caller sees to the permission.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    virtual bool isSupported() const = 0;
    /// Shows the picker and returns. `origin` is where it pops up from, on platforms where it does.
    virtual void pickImage(CaptureRequest request, const std::optional<QRectF>& origin) = 0;
    /// False when the picture could not be saved.
    virtual bool addImage(const QImage& image) = 0;

    static std::unique_ptr<PhotoLibrary> createDefault();
};

} // namespace tavelin
