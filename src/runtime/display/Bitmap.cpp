#include "runtime/display/Bitmap.h"

#include <QPainter>

namespace tavelin {

void Bitmap::setImage(QImage image) {
    if (image == image_)
        return;
    image_ = std::move(image);
    contentChanged();
}

void Bitmap::setSmoothing(bool on) {
    if (std::exchange(smoothing_, on) != on)
        contentChanged();
}

void Bitmap::paintContent(QPainter& painter) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(contentBounds(), image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace tavelin
