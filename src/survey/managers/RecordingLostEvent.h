#pragma once

#include "runtime/core/Event.h"

#include <QByteArray>

namespace tavelin {

/// `FeedbackManager` could not write a question's recording. A listener may attach it again.
class RecordingLostEvent final : public Event {
public:
    static constexpr EventType RECORDING_LOST = "RECORDING_LOST";

    RecordingLostEvent(int formItemId, QByteArray wave)
        : Event(RECORDING_LOST), formItemId(formItemId), wave(std::move(wave)) {}

    int formItemId;
    QByteArray wave;
};

} // namespace tavelin
