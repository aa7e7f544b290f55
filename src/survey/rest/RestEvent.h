#pragma once

#include "runtime/core/Event.h"
#include "survey/rest/ClientMessageViewModel.h"

namespace tavelin {

/// The outcome of a request, sent on its caller and then on `RestService::eventDispatcher`.
class RestEvent final : public Event {
public:
    static constexpr EventType CONNECTION_ERROR = "CONNECTION_ERROR";
    static constexpr EventType SERVER_ERROR = "SERVER_ERROR";
    static constexpr EventType SERVER_RESULT = "SERVER_RESULT";
    /// The server's reply differs from the stored one that instant mode has delivered.
    static constexpr EventType SERVER_RESULT_UPDATE = "SERVER_RESULT_UPDATE";

    explicit RestEvent(EventType type, RecordList<ClientMessageViewModel> msgs = {},
                       int errorCode = 0)
        : Event(type), messages(std::move(msgs)), errorCode(errorCode) {}

    RecordList<ClientMessageViewModel> messages;
    /// See `ErrorEnum`.
    int errorCode;
};

} // namespace tavelin
