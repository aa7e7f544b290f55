/*
 * Holds a solar date as separate numbers and leaves the calendar arithmetic to `DateShamsi`, which
 * conversions pass through in both directions. The fields are stored as given, except that a
 * negative month steps the year back in `setMonth`. Texts show the month plus 1, because it counts
 * from 0 inside.
 */
#include "foundation/dates/MyShamsi.h"

#include "foundation/dates/TimeToString.h"

#include <array>

namespace tavelin {

MyShamsi::MyShamsi(double year, double month, double date, double hours, double minutes,
                   double seconds, double milliseconds)
    : fullYear(year),
      date(date),
      hours(hours),
      minutes(minutes),
      seconds(seconds),
      milliseconds(milliseconds) {
    // Goes through the setter, after the other fields, because a negative month also lowers
    // `fullYear`, which must be set by then.
    setMonth(month);
}

MyShamsi MyShamsi::miladiToShamsi(Date date) {
    const DateShamsi solar = DateShamsi::miladiToShamsi(date);
    MyShamsi value(solar.fullYear, solar.month, solar.date, solar.hours, solar.minutes,
                   solar.seconds, solar.milliseconds);
    // Shifts the week to begin on Saturday: Saturday's 6 becomes 7 % 7 = 0, and Friday's 5 becomes
    // 6.
    value.day = (date.day() + 1) % 7;
    return value;
}

std::optional<MyShamsi> MyShamsi::miladiToShamsi(const std::optional<Date>& date) {
    return date ? std::optional(miladiToShamsi(*date)) : std::nullopt;
}

Date MyShamsi::shamsiToMiladi(const MyShamsi& value) {
    return DateShamsi::shamsiToMiladi(value.plain());
}

std::optional<Date> MyShamsi::shamsiToMiladi(const std::optional<MyShamsi>& value) {
    return value ? std::optional(shamsiToMiladi(*value)) : std::nullopt;
}

Date MyShamsi::shamsiToMiladi(Date figures) {
    const Date::Fields fields = figures.local();
    // The figures are copied, not converted: a date whose local fields read year 1397, month 0,
    // day 5 is taken as that solar day.
    return shamsiToMiladi(MyShamsi(fields.fullYear, fields.month, fields.date, fields.hours,
                                   fields.minutes, fields.seconds, fields.milliseconds));
}

void MyShamsi::setMonth(double month) {
    // How far below 0 the month lies does not count: -1 and -5 in 1397 both give month 11 of 1396.
    // A month above 11 is stored as it is, and the year stays.
    if (month < 0) {
        month = 11;
        fullYear -= 1;
    }
    month_ = month;
}

QString MyShamsi::showStringFormat(const Format& format) const {
    const QString text = numberToText(fullYear) + u'/' + TimeToString::numToString(month_ + 1) +
                         u'/' + TimeToString::numToString(date);
    return format.showClock ? text + format.houreDateDevider + showClock(format.showSeconds) : text;
}

QString MyShamsi::showStringFormatMiladi(Date date, bool showClock, bool showSeconds) {
    const Date::Fields fields = date.local();
    QString text =
        QString::asprintf("%02d/%02d/%d", fields.date, fields.month + 1, fields.fullYear);
    if (!showClock)
        return text;
    return text + QStringLiteral("    ") +
           TimeToString::dateToString(
               date, {.showClock = true, .showSeconds = showSeconds, .showDate = false});
}

QString MyShamsi::showClock(bool showSecond) const {
    return TimeToString::clockToString(hours, minutes,
                                       showSecond ? std::optional(seconds) : std::nullopt);
}

QString MyShamsi::monthName(int month) {
    static constexpr std::array names{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                      "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
    // Adding 12 first keeps the index from being negative: -1 gives 11, the last name, and 11
    // gives 23 % 12 = 11.
    return month < -1 || month > 11 ? QString() : QString::fromUtf8(names.at((month + 12) % 12));
}

DateShamsi MyShamsi::plain() const {
    return DateShamsi(fullYear, month_, date, hours, minutes, seconds, milliseconds);
}

QString MyShamsi::filledIn(const QString& pattern) const {
    return pattern.arg(numberToText(fullYear), numberToText(month_ + 1), numberToText(date),
                       numberToText(hours), numberToText(minutes), numberToText(seconds));
}

} // namespace tavelin
