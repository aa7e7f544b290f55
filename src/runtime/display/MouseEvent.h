#pragma once

#include "runtime/core/Event.h"

#include <QPointF>

namespace tavelin {

/// The mouse, or the first finger. Bubbles from the object under the pointer, else from the stage.
class MouseEvent : public Event {
public:
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    static constexpr EventType MOUSE_UP = "mouseUp";
    /// Follows a release on the very object that took the press.
    static constexpr EventType CLICK = "click";
    static constexpr EventType MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(EventType type, QPointF stagePosition = {}, int delta = 0)
        : Event(type, Bubbles::Yes), stagePosition(stagePosition), delta(delta) {}

    QPointF stagePosition;
    /// Of the wheel; positive when it turns away from the user.
    int delta;
};

} // namespace tavelin
