#pragma once

#include "runtime/display/Shape.h"

namespace tavelin {

struct ScrollAxis;

/// The thin bar that shows how far one axis is scrolled.
class ScrollBar : public Shape {
public:
    explicit ScrollBar(Qt::Orientation orientation) : horizontal_(orientation == Qt::Horizontal) {}

    /// Draws the bar for the axis's content length and puts it at the start of its track. With
    /// `inside` off, a vertical bar stands mostly beyond the viewport's edge.
    void layOut(const ScrollAxis& axis, const QRectF& viewport, bool inside);
    bool isLaidOutFor(double contentLength) const { return contentLength == contentLength_; }
    void follow(const ScrollAxis& axis);

    // These do nothing unless the settings ask for fading bars.
    void fadeIn();
    void fadeOut();
    void fadeOutAtOnce();

private:
    void fadeBy(double change);

    bool horizontal_;
    double contentLength_ = 0;
    double travel_ = 0;
};

} // namespace tavelin
