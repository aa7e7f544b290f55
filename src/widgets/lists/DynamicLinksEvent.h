#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

class DynamicLinksEvent : public Event {
public:
    /// Has the list restack its rows; a row whose size has changed sends it bubbling.
    static constexpr EventType UPDATE_LINKS_POSITION = "UPDATE_LINKS_POSITION";
    /// The list has built or rebuilt rows.
    static constexpr EventType NEW_LINK_ITEM_ADDED = "NEW_LINK_ITEM_ADDED";
    /// The list was pulled past its start and let go.
    static constexpr EventType RELOAD_REQUIRED = "RELOAD_REQUIRED";

    using Event::Event;
};

} // namespace tavelin
