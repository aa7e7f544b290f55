#pragma once

#include "survey/rest/CallerOf.h"

namespace tavelin {

/// Asks for the server's date. Until a reply holds one, `data` is when the caller was created.
class SignInCurrentDate final : public CallerOf<Date> {
public:
    explicit SignInCurrentDate(const OfflineOptions& options = {.offlineDataIsOK = false})
        : CallerOf("/SignIn/CurrentDate", Date::now(), options, HttpMethod::Get) {}

    void load() { loadParam(); }
};

} // namespace tavelin
