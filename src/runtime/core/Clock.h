#pragma once

#include <QtGlobal>

#include <memory>

namespace tavelin {

/// Where time comes from: `service<Clock>()`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the application started; never follows changes of the device clock.
    virtual qint64 elapsed() const = 0;
    /// The device clock, in milliseconds since the Unix epoch.
    virtual qint64 now() const = 0;

    static std::unique_ptr<Clock> createDefault();
};

} // namespace tavelin
