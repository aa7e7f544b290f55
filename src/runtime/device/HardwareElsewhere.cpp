/*
 * Outside Android, gives callers a vibrator and a wake lock whose calls do nothing, so they need
 * no platform check of their own.
 */
#include "runtime/device/Vibrator.h"
#include "runtime/device/WakeLock.h"

#ifndef Q_OS_ANDROID

namespace tavelin {

namespace {

class NoVibrator final : public Vibrator {
    void vibrate(const QList<quint32>&) override {}
};

class NoWakeLock final : public WakeLock {
    void setHeld(bool) override {}
};

} // namespace

std::unique_ptr<Vibrator> Vibrator::createDefault() {
    return std::make_unique<NoVibrator>();
}

std::unique_ptr<WakeLock> WakeLock::createDefault() {
    return std::make_unique<NoWakeLock>();
}

} // namespace tavelin

#endif
