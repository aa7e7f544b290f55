#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class ConnectionEvent final : public Event {
public:
    /// A sign-in did not reach the server.
    static constexpr EventType CONNECTION_FAILD = "CONNECTION_FAILD";

    explicit ConnectionEvent(EventType type) : Event(type) {}
};

} // namespace tavelin
