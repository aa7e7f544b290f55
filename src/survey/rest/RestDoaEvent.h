#pragma once

#include "survey/rest/RestEvent.h"

namespace tavelin {

/// A request's outcome together with its data. Nothing sends it; the types that it shares with
/// `RestEvent` serve to listen for that.
class RestDoaEvent final : public Event {
public:
    static constexpr EventType CONNECTION_ERROR = RestEvent::CONNECTION_ERROR;
    static constexpr EventType SERVER_ERROR = RestEvent::SERVER_ERROR;
    static constexpr EventType SERVER_RESULT = RestEvent::SERVER_RESULT;
    static constexpr EventType SERVER_RESULT_UPDATE = RestEvent::SERVER_RESULT_UPDATE;
    static constexpr EventType SERVER_WAS_UPDATED = "SERVER_WAS_UPDATED";
    static constexpr EventType TITLE_ERROR = "TITLE_ERROR";

    explicit RestDoaEvent(EventType type, int errorCode = 0, bool isConnected = true,
                          Ref<Object> requestData = nullptr, Ref<Object> resultData = nullptr)
        : Event(type),
          errorCode(errorCode),
          isConnect(isConnected),
          getRequestedData(std::move(requestData)),
          resultData(std::move(resultData)) {}

    int errorCode;
    bool isConnect;
    Ref<Object> getRequestedData;
    Ref<Object> resultData;
};

} // namespace tavelin
