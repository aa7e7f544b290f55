#include "foundation/dates/LocalDate.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct State {
    /// The application's time at which the run-time counter read zero.
    std::optional<qint64> startOfRun;
};

} // namespace

void LocalDate::update(Date newDate) {
    service<State>().startOfRun = newDate.time() - service<Clock>().elapsed();
}

Date LocalDate::date() {
    if (const std::optional<qint64> start = service<State>().startOfRun)
        return Date(*start + service<Clock>().elapsed());
    Log::debug("System date returns");
    return Date::now();
}

bool LocalDate::isUpdated() {
    return service<State>().startOfRun.has_value();
}

} // namespace tavelin
