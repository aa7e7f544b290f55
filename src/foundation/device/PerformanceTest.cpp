/*
 * Measures the time between calls: each call swaps its own time into the shared `PreviousStep` and
 * logs the difference, the label and the time itself.
 */
#include "foundation/device/PerformanceTest.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct PreviousStep {
    qint64 time = 0;
};

} // namespace

void PerformanceTest::traceDelay(const QString& lable) {
    const qint64 now = service<Clock>().elapsed();
    const qint64 delay = now - std::exchange(service<PreviousStep>().time, now);
    Log::debug(QString::number(delay) + " ********* " + lable + '\t' + QString::number(now));
}

} // namespace tavelin
