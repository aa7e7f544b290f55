#pragma once

#include "runtime/core/Event.h"

#include <QPointF>

namespace tavelin {

/// One raw touch point. Bubbles from the object under the finger, else from the stage.
class TouchEvent : public Event {
public:
    static constexpr EventType TOUCH_BEGIN = "touchBegin";
    static constexpr EventType TOUCH_MOVE = "touchMove";
    static constexpr EventType TOUCH_END = "touchEnd";

    TouchEvent(EventType type, int touchPointID, QPointF stagePosition)
        : Event(type, Bubbles::Yes), touchPointID(touchPointID), stagePosition(stagePosition) {}

    int touchPointID;
    QPointF stagePosition;
};

} // namespace tavelin
