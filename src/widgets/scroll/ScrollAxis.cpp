/*
 * Works out the speed of scrolled content along one axis, and leaves it to the caller to add that
 * speed to the position. Each glide damps the speed, then on an open axis adds auto scroll, the
 * pull back into the viewport and the pull to a step.
 */
#include "widgets/scroll/ScrollAxis.h"

#include "runtime/core/Numbers.h"
#include "widgets/scroll/ScrollTuning.h"

#include <algorithm>

namespace tavelin {

using namespace scrollTuning;

bool ScrollAxis::isInRange() const {
    return length < viewLength || (contentStart() <= viewStart + acceptableDelta &&
                                   contentEnd() >= viewEnd() - acceptableDelta);
}

double ScrollAxis::progress() const {
    if (length == viewLength)
        return NaN;
    const double scrolled = (startPosition() - position) / (length - viewLength);
    // Content of 300 in a viewport of 100 that starts at 0 gives 50 / 200 = 0.25 at position -50.
    // On a reverted axis the quotient runs from 0 to -1, so adding 1 makes it start at 1.
    return std::clamp(reverted ? 1 + scrolled : scrolled, 0.0, 1.0);
}

void ScrollAxis::glide() {
    if (open)
        speed *= mu;
    if (std::abs(speed) < minV)
        speed *= slowDownToStopMu;
    if (!open)
        return;
    if (length - viewLength > minAreaToAutoScroll)
        speed += autoScrollSpeed;
    spring();
    if (stepSize != 0 && overflows() && (snapping || std::abs(speed) < stepMinSpeed))
        snap();
}

void ScrollAxis::fling(double fingerSpeed) {
    if (std::abs(fingerSpeed) <= minAvailableScroll)
        return;
    speed += fingerSpeed;
    // Auto scroll goes on in the direction of the fling.
    autoScrollSpeed = std::copysign(autoScrollSpeed, speed > 0 ? 1 : -1);
}

void ScrollAxis::spring() {
    const double gapAtStart = std::min(viewStart - contentStart(), 0.0);
    const double gapAtEnd = std::max(viewEnd() - contentEnd(), 0.0);
    // Short content leaves a gap on both sides; the edge that it starts from wins.
    double pull = reverted ? gapAtEnd : gapAtStart;
    if (pull == 0 && position != startPosition())
        pull = reverted ? gapAtStart : gapAtEnd;
    if (pull == 0)
        return;
    autoScrollSpeed = std::copysign(autoScrollSpeed, pull);
    speed = speed * mu2 + pull / floatBackSpeed_free;
}

void ScrollAxis::snap() {
    const auto nearestStep = [this](double at) { return roundHalfUp(at / stepSize) * stepSize; };
    // With a step of 60, a viewport of 100 and a length of 250, position -70 has the goal -60.
    const double goal = reverted
                            ? std::max(viewLength, nearestStep(std::min(length, position)))
                            : std::min(0.0, nearestStep(std::max(viewLength - length, position)));
    snapping = true;
    snapSpeed = (snapSpeed + (goal - position) / stepVF) * stepVMu;
    speed = (speed + snapSpeed / stepVF2) * stepVMu2;
}

} // namespace tavelin
