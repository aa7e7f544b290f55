#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// What happened to a sound of the SoundPlayer; sent on the stage and then on `eventsDispatch`.
class SoundPlayerEvent final : public Event {
public:
    static constexpr EventType PAUSED = "soundPasued";
    /// A playback was stopped, or reached its end and was not started again.
    static constexpr EventType STOPED = "soundStoped";
    /// Sent both for the wish to play and when the playback starts.
    static constexpr EventType PLAYED = "soundPlayed";
    static constexpr EventType LOADED = "LOADED";
    /// A playback reached the end point that `play` gave it.
    static constexpr EventType WORD_COMPLETED = "WORD_COMPLETED";

    SoundPlayerEvent(EventType type, quint32 id, double callerId)
        : Event(type, Bubbles::Yes), SoundID(id), CallerID(callerId) {}

    quint32 SoundID;
    double CallerID;
};

} // namespace tavelin
