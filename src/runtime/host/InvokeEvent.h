#pragma once

#include "runtime/core/Event.h"

#include <QStringList>

namespace tavelin {

/// Sent on the Application when another application has opened it with an address.
class InvokeEvent : public Event {
public:
    static constexpr EventType INVOKE = "invoke";

    /// Asks the platform for these notices, from now on. Qt gives them on iOS and macOS.
    static void enable();

    explicit InvokeEvent(QStringList arguments) : Event(INVOKE), arguments(std::move(arguments)) {}

    /// Outside input: the address comes first.
    QStringList arguments;
};

} // namespace tavelin
