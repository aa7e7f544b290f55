#pragma once

#include <QString>

namespace tavelin {

/// Secrets by name, answered from memory and written through to the CredentialStore. Where the
/// platform has none they last for the run only, and the log says so; they never go to a plain
/// file.
class Credentials {
public:
    /// Reads the store, once in a run. That spins Qt's event loop until the store answers, so the
    /// host calls it before the root is built and before any timer runs.
    static void load();

    /// Null when nothing is kept under `name`.
    static QString read(const QString& name);
    /// A null `value` removes the entry; the empty text is a value.
    static void write(const QString& name, const QString& value);
};

} // namespace tavelin
