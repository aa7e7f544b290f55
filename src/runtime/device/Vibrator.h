#pragma once

#include <QList>

#include <memory>

namespace tavelin {

/// The vibration motor: `service<Vibrator>()`. Qt reaches one on Android only; elsewhere the calls
/// do nothing.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// `pattern` holds milliseconds, alternately on and off.
    virtual void vibrate(const QList<quint32>& pattern) = 0;

    static std::unique_ptr<Vibrator> createDefault();
};

} // namespace tavelin
