#pragma once

#include "runtime/core/EventDispatcher.h"

namespace tavelin {

class RestEventDispatcher final : public EventDispatcher {};

/// What all requests share: the server's address, the member's two ids and a dispatcher that sees
/// every outcome. The ids live in the credential store, and must go to no log.
class RestService {
public:
    /// When true, every reply goes to the debug log, a sign-in's ids included.
    static constexpr bool debug_show_results = false;

    /// Must come before any caller is created.
    static void setUp(const QString& ServerDomain);
    static RestEventDispatcher& eventDispatcher();

    /// Ends in "/"; null before `setUp`.
    static QString serverDomain();
    /// The same, but raises a TextMessage before `setUp`.
    static QString domain();
    /// The setting `api_key`.
    static QString serviceKey();
    /// The setting `requestDeadline`: the milliseconds after which a request that has not ended
    /// counts as no reply (see `HttpRequest::deadline`). Absent, or not above 0: a minute.
    static qint64 requestDeadline();

    /// Both are "" while nobody is signed in.
    static QString UId();
    static QString UIdAuth();
    static bool isLogedIn() { return !UId().isEmpty() && !UIdAuth().isEmpty(); }
    static void setUid(const QString& uId, const QString& uIdAuth);
    static void logOut() { setUid({}, {}); }
};

} // namespace tavelin
