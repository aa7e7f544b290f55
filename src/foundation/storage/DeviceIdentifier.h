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

    /// True when this run made the identifier, since its store held none: on a new installation,
    /// or when the store was damaged beyond its copy or taken off the disk. What was ciphered with
    /// an older one cannot be read.
    static bool wasRenewed();

    /// Writes the identifier again when its first write failed or its file has gone from the
    /// disk: whoever writes what is ciphered with it calls this. While this is false, the next run
    /// could not read what is ciphered now.
    static bool ensureStored();
};

} // namespace tavelin
