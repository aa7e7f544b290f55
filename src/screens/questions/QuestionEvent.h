#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// A change in the questionnaire. Bubbles.
class QuestionEvent final : public Event {
public:
    /// From a view.
    static constexpr EventType QUESTION_READY = "QUESTION_READY";
    static constexpr EventType QUESTION_GONE = "QUESTION_GONE";
    static constexpr EventType QUESTION_ANSWERED = "QUESTION_ANSWERED";
    /// From the sequencer: both after a move, and the second after every change of an answer.
    static constexpr EventType CURRENT_QUESTION_CHANGED = "CURRENT_QUESTION_CHANGED";
    static constexpr EventType QUESTION_CHANGED = "QUESTION_CHANGED";
    /// From a chip of the counter; the only one that fills the fields below.
    static constexpr EventType QUESTION_WANT_TO_CHANGE = "QUESTION_WANT_TO_CHANGE";

    explicit QuestionEvent(EventType type, int questionIndex = -1, bool isAnswered = true)
        : Event(type, Bubbles::Yes), questionIndex(questionIndex), isAnswered(isAnswered) {}

    int questionIndex;
    bool isAnswered;
};

} // namespace tavelin
