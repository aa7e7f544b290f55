#pragma once

#include <QString>

namespace tavelin {

/// The identifier of this installation, which keys everything that is stored ciphered. Callers
/// outside the storage classes ask `DevicePrefrence`.
class DeviceIdentifier {
public:
    struct Settings {
        /// Twelve digits that open `DeviceEncryptedKey`; while it is empty nothing does.
        QString accessCode;
    };
    static Settings& settings();

    /// Never empty, and the same in every run for as long as the application's data lasts.
    static QString DeviceUniqueId();
    /// A digest of the identifier for the right access code, and a fixed one for any other text.
    static QString DeviceEncryptedKey(const QString& passWord);

    /// True when the identifier's store was damaged beyond its copy, so that this run has a new
    /// identifier and what was ciphered with the old one cannot be read.
    static bool wasRenewed();

    /// Tries again to store an identifier whose first write failed. While this is false, the next
    /// run could not read what is ciphered now.
    static bool ensureStored();
};

} // namespace tavelin
