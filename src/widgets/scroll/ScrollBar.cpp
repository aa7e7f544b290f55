/*
 * Draws a scroll bar whose length is the share of the content that shows, and moves it with the
 * axis's progress. layOut must run before follow, which uses its travel_, and again once the
 * content's length changes.
 */
#include "widgets/scroll/ScrollBar.h"

#include "runtime/core/Services.h"
#include "widgets/scroll/ScrollAxis.h"
#include "widgets/scroll/ScrollSettings.h"
#include "widgets/scroll/ScrollTuning.h"

#include <algorithm>

namespace tavelin {

void ScrollBar::layOut(const ScrollAxis& axis, const QRectF& viewport, bool inside) {
    const auto& look = service<ScrollSettings>();
    const double inset = look.currselMargin + look.currselW;
    // Never longer than the viewport: even unseen, a bar counts in its parent's bounds.
    const double length = axis.overflows() ? axis.viewLength * axis.viewLength / axis.length
                                           : std::max(axis.viewLength - 2 * inset, 0.0);
    contentLength_ = axis.length;
    // A viewport of 200 over content of 400 gives a bar of 100; with an inset of 8 at both ends,
    // 84 is left to travel. Content that does not overflow leaves 0.
    travel_ = axis.viewLength - length - 2 * inset;

    const QSizeF size(length, look.currselW);
    graphics().clear();
    graphics().fillRoundRect({{}, horizontal_ ? size : size.transposed()}, look.currselRound / 2,
                             rgb(look.cursolCollor, look.cursolAlpha));
    if (horizontal_)
        setPosition(viewport.topLeft() + QPointF(inset, look.currselMargin));
    else
        setPosition(viewport.topRight() + QPointF(inside ? -inset : -look.currselMargin, inset));
}

void ScrollBar::follow(const ScrollAxis& axis) {
    const auto& look = service<ScrollSettings>();
    set(horizontal_ ? &Pose::x : &Pose::y,
        axis.viewStart + look.currselMargin + look.currselW + travel_ * axis.progress());
}

void ScrollBar::fadeIn() {
    fadeBy(scrollTuning::fadeInSpeed);
}

void ScrollBar::fadeOut() {
    fadeBy(-scrollTuning::fadeOutSpeed);
}

void ScrollBar::fadeOutAtOnce() {
    // The clamp turns this into an alpha of 0 from whatever it was.
    fadeBy(-1);
}

void ScrollBar::fadeBy(double change) {
    if (service<ScrollSettings>().fadeTheCursel)
        setAlpha(std::clamp(alpha() + change, 0.0, 1.0));
}

} // namespace tavelin
