#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class ConnectionEvent final : public Event {
public:
    /// A sign-in did not reach the server.
    static constexpr EventType CONNECTION_FAILD = "CONNECTION_FAILD";

    explicit ConnectionEvent(EventType type, bool serverAnswered = false)
        : Event(type), serverAnswered(serverAnswered) {}

    /// The server did answer, in its own envelope, but with nothing that signs a member in: no
    /// member, or ids that no request could carry. The connection is not what failed.
    bool serverAnswered;
};

} // namespace tavelin
