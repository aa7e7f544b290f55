#pragma once

#include "runtime/core/Timer.h"

#include <optional>

namespace tavelin {

/// A write that may wait, so that a burst of changes makes one write, but never past the moment
/// the application goes to the background or ends: a tablet's system ends a process in the
/// background without a word. Every usual listener of those notices runs first, since those may
/// still change what is to be written, and the stores write out after it.
class DeferredWrite final : public Object {
public:
    struct Options {
        /// How long the write may wait after `soon`; without it, only until `now` or the notices.
        std::optional<qint64> delay;
    };

    /// `write` runs on the event thread, once for any number of `soon` before it.
    DeferredWrite(Callback<> write, const Options& options);

    /// Asks for the write.
    void soon();
    /// Does the write that was asked for at once; nothing when none was.
    void now();
    /// For a write that did not reach the disk, from within it or after it: asks for it again,
    /// and tries it on its own every `retryDelay` ms, in the background too, so that room that
    /// comes back is enough. It goes on until a write asks for no more.
    void retryLater();
    /// Drops the write that was asked for.
    void cancel();
    bool isPending() const { return pending_; }

    /// Of the notices; the stores' own listeners come after it.
    static constexpr int priority = -1;
    /// Long enough that a full disk is not worn by writes that fail, short beside the time a
    /// system leaves an application in the background.
    static constexpr qint64 retryDelay = 10'000;

private:
    Callback<> write_;
    Options options_;
    Timer timer_;
    bool pending_ = false;
};

} // namespace tavelin
