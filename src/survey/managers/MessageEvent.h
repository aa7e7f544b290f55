#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class MessageEvent final : public Event {
public:
    static constexpr EventType MESSAGES_UPDATED = "MESSAGES_UPDATED";

    explicit MessageEvent(EventType type) : Event(type) {}
};

} // namespace tavelin
