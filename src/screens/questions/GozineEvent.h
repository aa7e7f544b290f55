#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class GozineItem;

/// Bubbles from an option button that was tapped.
class GozineEvent final : public Event {
public:
    static constexpr EventType GOZINE_SELECTED = "GOZINE_SELECTED";

    GozineEvent(EventType type, Ref<GozineItem> gozineItem)
        : Event(type, Bubbles::Yes), gozineItem(std::move(gozineItem)) {}

    Ref<GozineItem> gozineItem;
    quint32 id = 0;
};

} // namespace tavelin
