#pragma once

#include <QString>

#include <functional>

namespace tavelin {

/// The application's log. Any thread may write. Passwords and sign-in ids never go in.
class Log {
public:
    enum class Level { Debug, Warning, Error };
    using Sink = std::function<void(Level, const QString&)>;

    /// For developers; printed only under `--debug`.
    static void debug(const QString& text);
    static void warning(const QString& text);
    static void error(const QString& text);

    static void printDebugLines(bool print);
    /// Sends every line to `sink` instead of the standard error stream; null undoes that.
    static void redirect(Sink sink);
};

} // namespace tavelin
