#pragma once

namespace tavelin {

/// The codes of a failed request. The negative ones are the client's own; a server may send codes
/// that are not listed.
struct ErrorEnum {
    static constexpr int noError = 0;
    static constexpr int SignInFailed = 1;
    static constexpr int MemberIsDisabled = 2;
    static constexpr int UserIsNotAuthorized = 3;
    static constexpr int UserIsNotAuthenticated = 4;
    static constexpr int PasswordIsNotConfirmedCorrectly = 5;
    static constexpr int CurrentPasswordIsWrong = 6;
    static constexpr int RequiredFieldsIsEmpty = 7;
    static constexpr int UsernameIsDuplicated = 8;
    static constexpr int DeviceIsNotAuthenticated = 9;
    static constexpr int EmailIsNotValid = 10;
    static constexpr int MobileIsNotValid = 11;

    /// No reply, or a failure that nothing on the caller listens for.
    static constexpr int ConnectionError = -1;
    /// The reply is not JSON.
    static constexpr int JsonParsProblem = -2;
    /// The reply's bytes cannot be taken. A byte buffer takes any, so no request ends with it.
    static constexpr int BinaryError = -3;

    /// Whether the server no longer takes the member's ids.
    static constexpr bool signsOut(int code) {
        return code == UserIsNotAuthorized || code == UserIsNotAuthenticated ||
               code == PasswordIsNotConfirmedCorrectly || code == DeviceIsNotAuthenticated;
    }
};

} // namespace tavelin
