#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// Bubbles from a picture element that was tapped.
class ImageEvent : public Event {
public:
    static constexpr EventType IMAGE_SELECTED = "IMAGE_SELECTED";

    ImageEvent(EventType type, QString url) : Event(type, Bubbles::Yes), url(std::move(url)) {}

    QString url;
};

} // namespace tavelin
