/*
 * Keeps the fingers that are down and compares them with the previous frame to get a zoom factor
 * and a movement. Touch events only update the stored points; `takeFrame`, meant to be called once
 * a frame, does the comparing.
 */
#include "widgets/gestures/PinchTracker.h"

#include "foundation/display/Obj.h"

#include <QLineF>

namespace tavelin {

void PinchTracker::move(int id, QPointF point) {
    for (TouchData& touch : touches_) {
        if (touch.ID != id)
            continue;
        touch.x = point.x();
        touch.y = point.y();
        // The debug mark moves at most once between two calls of `takeFrame`.
        if (touch.debugTarget && std::exchange(touch.updatePermition, false))
            touch.debugTarget->setPosition(point);
    }
}

void PinchTracker::end(int id) {
    std::erase_if(touches_, [id](const TouchData& touch) {
        if (touch.ID == id)
            Obj::remove(touch.debugTarget.lock());
        return touch.ID == id;
    });
}

std::optional<PinchTracker::Gesture> PinchTracker::takeFrame() {
    // Runs before the early return, so that a frame without fingers is remembered too and the next
    // touch counts as a change.
    const bool isSteady = std::exchange(lastTouches_, fingers()) == fingers();
    if (touches_.empty())
        return std::nullopt;
    for (TouchData& touch : touches_)
        touch.updatePermition = true;

    Gesture gesture{.centre = touches_[0].position(), .fingers = fingers()};
    if (fingers() >= 2) {
        const QLineF span(touches_[0].position(), touches_[1].position());
        gesture.centre = span.center();
        // Fingers that go from 100 to 150 units apart give 1.5. A width of 0 cannot be divided by.
        if (isSteady && lastWidth_ > 0)
            gesture.scaleFactor = span.length() / lastWidth_;
        lastWidth_ = span.length();
    }
    // A second finger shifts the centre from the first finger to the midpoint; that jump is no
    // pan.
    if (isSteady)
        gesture.movement = gesture.centre - lastCenter_;
    lastCenter_ = gesture.centre;
    return gesture;
}

} // namespace tavelin
