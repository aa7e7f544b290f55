/*
 * Tells listeners that a language was applied; constructors are those of Event.
 */
#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class LanguageEvent : public Event {
public:
    static constexpr EventType LANGUAGE_CHANGED = "LANGUAGE_CHANGED";

    using Event::Event;
};

} // namespace tavelin
