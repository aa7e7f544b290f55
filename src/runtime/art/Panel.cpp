/*
 * Paints a rectangle whose corners and border do not stretch with it. stretch gives the scale of
 * the panel and its parent, and outline divides the radius and inset by it, so that the scaling at
 * paint time cancels out. The border is filled as a ring between two such outlines, because a
 * pen's width would be scaled along.
 */
#include "runtime/art/Panel.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavelin {

QPainterPath Panel::contentOutline() const {
    return outline(0);
}

void Panel::paintContent(QPainter& painter) const {
    const bool hasFill = look_.fill.gradient() || look_.fill.color().alpha() > 0;
    const double rim = look_.stroke.style() == Qt::NoPen ? 0 : look_.stroke.widthF();
    if (rim == 0 && look_.radius == 0) {
        if (hasFill)
            painter.fillRect(contentBounds(), look_.fill);
        return;
    }
    // The fill ends in the middle of the border, so its edge lies under the stroke.
    if (hasFill)
        painter.fillPath(outline(rim / 2), look_.fill);
    if (rim > 0) {
        // Under the odd-even rule, the default of QPainterPath, the inner outline cuts a hole into
        // the outer one.
        QPainterPath ring = outline(0);
        ring.addPath(outline(rim));
        painter.fillPath(ring, look_.stroke.brush());
    }
}

QSizeF Panel::stretch() const {
    const Ref<DisplayObjectContainer> clip = parent();
    const QSizeF factors(std::abs(scaleX() * (clip ? clip->scaleX() : 1)),
                         std::abs(scaleY() * (clip ? clip->scaleY() : 1)));
    // A scale of 0 would make outline divide by zero, so 1 stands in for both directions.
    return factors.isEmpty() ? QSizeF(1, 1) : factors;
}

QPainterPath Panel::outline(double inset) const {
    const QSizeF by = stretch();
    const double shortSide =
        std::min(look_.size.width() * by.width(), look_.size.height() * by.height());
    // Worked out in stretched units and divided back below. A radius of 10 with an inset of 2 is
    // 8; at a stretch of 2 it is passed on as 4, which scaling turns into 8 again. Half the short
    // side is the limit, so opposite corners do not overlap.
    const double radius = std::min(look_.radius, shortSide / 2) - inset;
    const double insetX = inset / by.width();
    const double insetY = inset / by.height();
    QPainterPath path;
    path.addRoundedRect(contentBounds().adjusted(insetX, insetY, -insetX, -insetY),
                        radius / by.width(), radius / by.height());
    return path;
}

} // namespace tavelin
