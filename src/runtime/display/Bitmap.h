#pragma once

#include "runtime/display/DisplayObject.h"

#include <QImage>

namespace tavelin {

/// Shows a picture, one pixel to the unit. A null image shows nothing and releases the pixels.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    /// Repaints nothing when the pixels are the same as before.
    void setImage(QImage image);

    /// On by default.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

protected:
    QRectF contentBounds() const override { return image_.rect(); }
    void paintContent(QPainter& painter) const override;

private:
    QImage image_;
    bool smoothing_ = true;
    /// The part of the image that is not clear; found at the first painting.
    mutable std::optional<QRect> inked_;
};

} // namespace tavelin
