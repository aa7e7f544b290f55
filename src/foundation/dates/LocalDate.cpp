/*
 * Keeps the application's time as one shared start value, which `update` sets and `date` adds the
 * run-time counter to, so that time moves on with the counter alone once a date has been accepted.
 */
#include "foundation/dates/LocalDate.h"

#include "foundation/dates/ServerDate.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

// What the calendars and the server take for granted.
constexpr int firstYear = 1900;
constexpr int lastYear = 2100;

struct State {
    /// The application's time at which the run-time counter read zero.
    std::optional<qint64> startOfRun;
};

} // namespace

bool LocalDate::update(Date newDate) {
    if (const int year = newDate.local().fullYear; year < firstYear || year > lastYear) {
        Log::warning(QStringLiteral("The clock keeps its last correction: the server's date %1 is "
                                    "not between the years %2 and %3")
                         .arg(ServerDate::dateToServerDate2(newDate))
                         .arg(firstYear)
                         .arg(lastYear));
        return false;
    }
    // With a new date at 1,000,000 and the counter at 4,000 the start is 996,000; when the counter
    // reads 9,000, `date` answers 1,005,000.
    service<State>().startOfRun = newDate.time() - service<Clock>().elapsed();
    return true;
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
