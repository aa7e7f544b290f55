#pragma once

#include "runtime/core/Errors.h"

#include <system_error>

namespace tavelin {

/// Why something did not reach the disk: the system's reason, in English and for the log alone,
/// and its cause as the failed call's code tells it. Words differ from system to system; codes do
/// not.
struct FailedWrite {
    enum class Cause {
        /// Nothing failed.
        None,
        /// The storage has no room: ENOSPC or EDQUOT, or a write cut short without a code.
        NoRoom,
        /// Anything else: no permission, a read-only storage, one that went away.
        Refused,
    };

    QString reason;
    Cause cause = Cause::None;

    bool isEmpty() const { return cause == Cause::None; }
    bool isWantOfRoom() const { return cause == Cause::NoRoom; }

    /// For the code of a failed call: an `errno` value or a platform's own.
    static Cause causeOf(const std::error_code& code);
    static Cause causeOfErrno(int code) { return causeOf({code, std::generic_category()}); }
};

/// A RuntimeError of the storage that knows its cause.
class StorageError : public RuntimeError {
public:
    StorageError(const QString& text, FailedWrite::Cause cause)
        : RuntimeError(text), cause(cause) {}

    FailedWrite::Cause cause;
};

/// Runs `work` and gives its failure: a StorageError with its cause, any other RuntimeError as
/// refused; empty when it raises none.
template <class Work>
FailedWrite failedWriteOf(const Work& work) {
    try {
        work();
        return {};
    } catch (const StorageError& error) {
        return {error.text(), error.cause};
    } catch (const RuntimeError& error) {
        return {error.text(), FailedWrite::Cause::Refused};
    }
}

} // namespace tavelin
