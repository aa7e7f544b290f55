#pragma once

#include "runtime/io/Http.h"

namespace tavelin {

/// Asks the version service whether this version may still run. Without a connection the last
/// stored reply decides; without one, or on a reply that is not XML or whose `id` is no version
/// (dot-separated digits), the version is acceptable and nothing is stored.
class VersionController {
public:
    /// Gets the service's notice and the store address, which is unchecked outside input.
    using Outdated = Callback<const QString&, const QString&>;

    /// Calls one of the call-backs for each reply or failure. Replaces an earlier check. Without
    /// `appVersion` it tests the application's own.
    static void controllVersion(Callback<> currectVersion, Outdated thisIsOldVersion,
                                HttpRequest versionURL, const QString& appVersion = {},
                                bool controllEveryApplicationOpenning = false);

    /// Of the last outdated verdict.
    static QString hintText();
    static QString appStoreURL();

    /// Versions compare as decimal numbers. One of three or more parts counts as its first part
    /// with its second as five decimals, so 1.2.3 is older than 1.10.0 but also than 1.2.
    static bool isAcceptable(const QString& version, const QString& newest);
};

} // namespace tavelin
