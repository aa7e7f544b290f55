#pragma once

#include "runtime/text/TextField.h"

namespace tavelin {

/// Bubbles from a field whose editor has opened, whose edit has been committed, or whose editor
/// left out some of what was typed.
class FarsiInputCorrectionEvent : public Event {
public:
    static constexpr EventType TEXT_FIELD_SELECTED = "TEXT_FIELD_SELECTED";
    static constexpr EventType TEXT_FIELD_CLOSED = "TEXT_FIELD_CLOSED";
    static constexpr EventType CHARACTER_REFUSED = "CHARACTER_REFUSED";

    FarsiInputCorrectionEvent(EventType type, Ref<TextField> textField)
        : Event(type, Bubbles::Yes), textField(std::move(textField)) {}

    Ref<TextField> textField;
};

} // namespace tavelin
