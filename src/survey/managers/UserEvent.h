#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// A notice about the member's account. `UserManager` sends LOGGED_IN, LOGGED_OUT and LOGIN_FAILD.
class UserEvent final : public Event {
public:
    static constexpr EventType LOGGED_IN = "LOGGED_IN";
    static constexpr EventType LOGGED_OUT = "LOGGED_OUT";
    static constexpr EventType LOGIN_FAILD = "LOGIN_FAILD";
    static constexpr EventType PROFILE_UPDATED = "PROFILE_UPDATED";
    static constexpr EventType REGISTER_COMPLETED = "REGISTER_COMPLETED";
    static constexpr EventType REGISTER_FAILD = "REGISTER_FAILD";
    static constexpr EventType USER_UPDATED = "USER_UPDATED";
    static constexpr EventType USER_UPDAT_FAILS = "USER_UPDAT_FAILS";
    static constexpr EventType PASSWORD_CHAGNED = "PASSWORD_CHAGNED";
    static constexpr EventType PASSWORD_ERROR = "PASSWORD_ERROR";
    static constexpr EventType INPUT_PASSWORD = "INPUT_PASSWORD";
    static constexpr EventType NEW_PASSWORD = "NEW_PASSSWORD";
    static constexpr EventType OPEN_LOGIN_PAGE = "OPEN_LOGIN_PAGE";
    static constexpr EventType VERIFY_CODE_SENT_FROM_SERVER = "VERIFY_CODE_SENT_FROM_SERVER";
    static constexpr EventType VERIFY_CODE_FAILD = "VERIFY_CODE_FAILD";
    static constexpr EventType VERIFY_CODE_ACCEPTED = "VERIFY_CODE_ACCEPTED";
    static constexpr EventType VERIFY_CODE_NOT_ACCEPTED = "VERIFY_CODE_NOT_ACCEPTED";
    static constexpr EventType RECOVER_PASSWORD = "RECOVERY_PASSWORD";

    explicit UserEvent(EventType type, int errorCode = 0, QString errorText = QStringLiteral(""))
        : Event(type), errorCode(errorCode), errorText(std::move(errorText)) {}

    int errorCode;
    QString errorText;
};

} // namespace tavelin
