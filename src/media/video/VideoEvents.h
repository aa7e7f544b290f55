#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// What a VideoClass tells about its stream. Bubbles.
class VideoEvents : public Event {
public:
    static constexpr EventType VIDEO_LOADED = "VIDEO_LOADED";
    static constexpr EventType VIDEO_NOT_FOUND = "VIDEO_NOT_FOUND";
    static constexpr EventType VIDEO_STATUS_CHANGED = "VIDEO_STATUS_CHANGED";

    explicit VideoEvents(EventType type, bool statusPlay = false)
        : Event(type, Bubbles::Yes), statusPlay(statusPlay) {}

    bool statusPlay;
};

} // namespace tavelin
