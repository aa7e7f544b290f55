#include "runtime/display/Bitmap.h"

#include <QPainter>

#include <algorithm>

namespace tavelin {

namespace {

/// With a clear rim, so that smoothing treats the edge as it does in the whole image.
QRect inkedArea(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image.rect();
    constexpr int rim = 2;
    const auto isInked = [](QRgb pixel) { return pixel != 0; };
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::find_if(line.begin(), line.end(), isInked);
        if (first == line.end())
            continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), isInked).base();
        area |= QRect(int(first - line.begin()), y, int(end - first), 1);
    }
    return area.isEmpty() ? area : area.adjusted(-rim, -rim, rim, rim) & image.rect();
}

} // namespace

void Bitmap::setImage(QImage image) {
    if (image == image_)
        return;
    image_ = std::move(image);
    inked_.reset();
    contentChanged();
}

void Bitmap::setSmoothing(bool on) {
    if (std::exchange(smoothing_, on) != on)
        contentChanged();
}

void Bitmap::paintContent(QPainter& painter) const {
    // Captured text is mostly clear, and scaling clear pixels costs as much as any others.
    if (!inked_)
        inked_ = inkedArea(image_);
    if (inked_->isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(*inked_, image_, *inked_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace tavelin
