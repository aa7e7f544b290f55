#include "foundation/device/TimeTracer.h"

#include "foundation/device/Alert.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct PreviousTrace {
    double time = NaN;
};

} // namespace

void TimeTracer::tr(const QString& id, bool useAlert) {
    const auto now = double(service<Clock>().elapsed());
    const double delay = now - std::exchange(service<PreviousTrace>().time, now);
    const QString line =
        "• " + id + " : " + numberToText(now) + " > delay : " + numberToText(delay);
    if (useAlert)
        Alert::show(line);
    else
        Log::debug(line);
}

} // namespace tavelin
