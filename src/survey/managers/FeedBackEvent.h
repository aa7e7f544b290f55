#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// A notice of `TodoManager` or, for FEEDBACKS_SUBMITED, of `FeedbackManager`.
class FeedBackEvent final : public Event {
public:
    static constexpr EventType TODOS_READY = "TODOS_READY";
    static constexpr EventType FORM_READY = "FORM_READY";
    /// A refresh has ended.
    static constexpr EventType ALL_FORMS_READY = "ALL_FORMS_READY";
    /// The todo list could be had neither from the server nor from the store; it is asked for
    /// again, ever more slowly.
    static constexpr EventType TODOS_FAILED = "TODOS_FAILED";
    /// The server has answered a submission, whether or not it accepted anything.
    static constexpr EventType FEEDBACKS_SUBMITED = "FEEDBACKS_SUBMITED";

    explicit FeedBackEvent(EventType type, bool isChanged = true, int formId = -1)
        : Event(type), isChanged(isChanged), formId(formId) {}

    /// The todo list differs from the one before.
    bool isChanged;
    int formId;
};

} // namespace tavelin
