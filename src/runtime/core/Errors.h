#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace tavelin {

/// Base of the two errors that the application raises.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

/// Misuse or missing set-up; the text tells the developer what is wrong or what to add.
class TextMessage : public Error {
public:
    using Error::Error;
};

/// Anything else: an absent value that was used, a file that cannot be read, malformed input.
class RuntimeError : public Error {
public:
    using Error::Error;
};

/// The value of `optional`, or a RuntimeError that names `what` is absent.
template <class Optional>
auto& required(Optional& optional, const char* what) {
    if (!optional)
        throw RuntimeError(QStringLiteral("%1 is absent").arg(QLatin1String(what)));
    return *optional;
}

/// Runs `work` and gives the text of the RuntimeError that it raises; empty when it raises none.
template <class Work>
QString failureOf(const Work& work) {
    try {
        work();
        return {};
    } catch (const RuntimeError& error) {
        return error.text();
    }
}

} // namespace tavelin
