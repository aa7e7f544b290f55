/*
 * Both conversions go through one count of days since the first day of year 979: the Gregorian
 * side takes it from `Date` in UTC, the solar side adds up whole years, leap days and months. For
 * 2018-04-15 the count is 152697, which is 12 cycles, 5 fours, 2 years and 25 days, so 1397/1/26.
 */
#include "foundation/dates/Shamsi.h"

#include "runtime/core/Date.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr qint64 wholeDay = 86'400'000;
constexpr int firstYear = 979;
/// The first day of `firstYear`, 20 March 1600, in days since the Unix epoch.
constexpr qint64 firstDay = -135'061;
constexpr qint64 daysIn33Years = 12'053;
constexpr qint64 daysIn4Years = 1461;
/// Six months of 31 days; the others have 30.
constexpr qint64 firstHalfYear = 186;

// `month` counts from 0. Month 7 has 7 * 30 + 6 = 216 days before it.
qint64 daysBeforeMonth(qint64 month) {
    const qint64 inYear = month % 12;
    return month / 12 * 365 + inYear * 30 + std::min<qint64>(inYear, 6);
}

} // namespace

Shamsi::Day Shamsi::MiladiToShamsi(int year, int month, int day) {
    qint64 days = Date::fromUtc({year, std::max(month, 1) - 1, day}).time() / wholeDay - firstDay;
    qint64 solarYear = firstYear + 33 * (days / daysIn33Years);
    days %= daysIn33Years;
    solarYear += 4 * (days / daysIn4Years);
    days %= daysIn4Years;
    // The first year of each four is the leap year.
    if (days >= 366) {
        solarYear += (days - 1) / 365;
        days = (days - 1) % 365;
    }
    const qint64 solarMonth = days < firstHalfYear ? days / 31 : 6 + (days - firstHalfYear) / 30;
    return {int(solarYear), int(solarMonth + 1), int(days - daysBeforeMonth(solarMonth) + 1)};
}

Shamsi::Day Shamsi::ShamsiToMiladi(int year, int month, int day) {
    const qint64 years = qint64(year) - firstYear;
    const qint64 days = 365 * years + years / 33 * 8 + (years % 33 + 3) / 4 +
                        daysBeforeMonth(std::max(month, 1) - 1) + day - 1;
    // The clamp keeps the product within 8.64e15 milliseconds, far inside the range of `qint64`,
    // so extreme years do not overflow.
    const qint64 bounded = std::clamp<qint64>(firstDay + days, -100'000'000, 100'000'000);
    const Date::Fields fields = Date(bounded * wholeDay).utc();
    return {fields.fullYear, fields.month + 1, fields.date};
}

} // namespace tavelin
