#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// Sent by a VoiceCapture for every batch of samples that it takes.
class RecordingEvent final : public Event {
public:
    static constexpr EventType RECORDING = "recording";

    explicit RecordingEvent(double elapsed = 0) : Event(RECORDING), time(elapsed) {}

    /// Milliseconds since the capture began, or since the microphone's status last changed.
    double time;
};

} // namespace tavelin
