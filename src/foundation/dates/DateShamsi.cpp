/*
 * Converts between local Gregorian dates and solar Hijri ones through `Shamsi`, whose months count
 * from 1 while those of `Date` and `DateShamsi` count from 0, so each crossing adds or takes 1.
 */
#include "foundation/dates/DateShamsi.h"

#include "foundation/dates/Shamsi.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

DateShamsi DateShamsi::miladiToShamsi(Date date) {
    const Date::Fields fields = date.local();
    const auto [year, month, day] =
        Shamsi::MiladiToShamsi(fields.fullYear, fields.month + 1, fields.date);
    return DateShamsi(year, month - 1, day, fields.hours, fields.minutes, fields.seconds,
                      fields.milliseconds);
}

Date DateShamsi::shamsiToMiladi(const std::optional<DateShamsi>& value) {
    if (!value) {
        Log::debug("null is not in standard form");
        return Date::now();
    }
    const auto [year, month, day] = Shamsi::ShamsiToMiladi(
        toInt32(value->fullYear), toInt32(value->month + 1), toInt32(value->date));
    return Date::fromLocal({year, month - 1, day, toInt32(value->hours), toInt32(value->minutes),
                            toInt32(value->seconds), toInt32(value->milliseconds)});
}

// Packs the fields so that a later one cannot outweigh an earlier one: 32 exceeds the day numbers
// and 13 the months. Year 1397, month 0, day 5 gives 5 + 32 * (0 + 13 * 1397) = 581157 days.
double DateShamsi::shamsiTime() const {
    const double days = date + 32 * (month + 13 * fullYear);
    return milliseconds + 1000 * (seconds + 60 * (minutes + 60 * (hours + 24 * days)));
}

QString DateShamsi::toString() const {
    return QStringLiteral("[%1,%2,%3   %4:%5:%6]")
        .arg(numberToText(fullYear), numberToText(month), numberToText(date), numberToText(hours),
             numberToText(minutes), numberToText(seconds));
}

} // namespace tavelin
