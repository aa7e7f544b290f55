#pragma once

#include "runtime/core/Clock.h"

namespace tavelin {

/// A clock that stands still until it is told to move, for tests and scripted runs.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(qint64 now) : start_(now) {}

    qint64 elapsed() const override { return elapsed_; }
    qint64 now() const override { return start_ + elapsed_; }

    /// Sets the device clock, as a user could; timers are not affected.
    void setNow(qint64 now) { start_ = now - elapsed_; }
    /// Runs every timer and frame of the next `milliseconds` at its own moment. I/O that has
    /// finished is delivered on the way; nothing is waited for.
    void advance(qint64 milliseconds);

private:
    qint64 start_;
    qint64 elapsed_ = 0;
};

} // namespace tavelin
