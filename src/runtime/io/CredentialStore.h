#pragma once

#include <QMap>
#include <QString>

#include <memory>

namespace tavelin {

/// The platform's protected store, apart for each storage folder: `service<CredentialStore>()`.
/// The application goes through `Credentials`.
class CredentialStore {
public:
    using Entries = QMap<QString, QString>;

    virtual ~CredentialStore() = default;

    /// Blocks until the store has answered; empty when it has nothing or cannot be reached.
    virtual Entries read() = 0;
    /// Replaces every entry. It may finish later, but before the application ends. A failure is
    /// logged.
    virtual void write(const Entries& entries) = 0;

    static std::unique_ptr<CredentialStore> createDefault();
};

} // namespace tavelin
