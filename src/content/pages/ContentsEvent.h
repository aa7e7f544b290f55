#pragma once

#include "runtime/core/EventDispatcher.h"

namespace tavelin {

class ContentsEvent : public Event {
public:
    static constexpr EventType CONTENT_READY_EVENT = "contentsAreReady";

    explicit ContentsEvent(EventType type = CONTENT_READY_EVENT) : Event(type) {}
};

using ContentEventDispatcher = EventDispatcher;

} // namespace tavelin
