#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// Sent by a page to replace the title bar's text.
class TitleEvent : public Event {
public:
    static constexpr EventType CHANGE_TITLE = "CHANGE_TITLE";

    explicit TitleEvent(QString newTitle)
        : Event(CHANGE_TITLE, Bubbles::Yes), title(std::move(newTitle)) {}

    QString title;
};

} // namespace tavelin
