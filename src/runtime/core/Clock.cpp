/*
 * Supplies the default clock: elapsed time runs from a timer started at construction, while the
 * current time is read from the system at each call.
 */
#include "runtime/core/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace tavelin {

namespace {

class SystemClock final : public Clock {
public:
    SystemClock() { sinceStart_.start(); }

    qint64 elapsed() const override { return sinceStart_.elapsed(); }
    qint64 now() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    QElapsedTimer sinceStart_;
};

} // namespace

std::unique_ptr<Clock> Clock::createDefault() {
    return std::make_unique<SystemClock>();
}

} // namespace tavelin
