#include "runtime/display/DamageTracker.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

// Eased motion never quite arrives; steps too small to see must not keep the screen busy.
bool looksTheSame(const QTransform& a, const QTransform& b) {
    const double shift = std::abs(a.dx() - b.dx()) + std::abs(a.dy() - b.dy());
    const double distortion = std::abs(a.m11() - b.m11()) + std::abs(a.m12() - b.m12()) +
                              std::abs(a.m21() - b.m21()) + std::abs(a.m22() - b.m22());
    return shift < 0.02 && distortion < 1e-5;
}

// Beyond this many, clipping to the pieces costs more than painting the space between them.
constexpr int mostPieces = 12;

} // namespace

QRegion DamageTracker::take(DisplayObject& top, const QTransform& matrix, const QRect& screen) {
    DamageTracker tracker(screen);
    tracker.visit(top, matrix, false);
    return tracker.damage_;
}

void DamageTracker::visit(DisplayObject& object, const QTransform& parentMatrix, bool accounted) {
    if (!std::exchange(object.needsCheck_, false))
        return;

    const double alpha = std::clamp(object.alpha(), 0.0, 1.0);
    const QTransform matrix = object.matrix();
    // A mask is not painted, but what shows through it changes with it.
    const bool showing = (object.visible() && alpha > 0) || object.isMask();
    const bool redrawn = object.settleContent();
    const bool invalidated = std::exchange(object.contentChanged_, false);
    const QRectF vacated = std::exchange(object.vacated_, {});

    const QRectF area = showing ? object.boundsInParent() : QRectF();
    DisplayObject::Shown& shown = object.shown_;
    const bool changed = showing != shown.showing || redrawn || invalidated ||
                         !looksTheSame(matrix, shown.matrix) ||
                         std::abs(alpha - shown.alpha) > 0.002;
    if (changed && !accounted) {
        add(parentMatrix, shown.area);
        add(parentMatrix, area);
    }
    if (changed)
        shown = {showing, matrix, alpha};
    shown.area = area;

    accounted = accounted || changed || !showing;
    const QTransform ownMatrix = matrix * parentMatrix;
    if (!accounted)
        add(ownMatrix, vacated);
    for (const Ref<DisplayObject>& child : object.childView())
        visit(*child, ownMatrix, accounted);
}

void DamageTracker::add(const QTransform& matrix, const QRectF& area) {
    if (area.isEmpty())
        return;
    damage_ += (matrix.mapRect(area).adjusted(-2, -2, 2, 2) & screen_).toAlignedRect();
    if (damage_.rectCount() > mostPieces)
        damage_ = damage_.boundingRect();
}

} // namespace tavelin
