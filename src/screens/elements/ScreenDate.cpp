/*
 * Turns a date into display text: Persian day text is converted to the solar calendar here, and
 * the rest is left to TimeToString.
 */
#include "screens/elements/ScreenDate.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/dates/MyShamsi.h"
#include "foundation/dates/TimeToString.h"

namespace tavelin {

QString ScreenDate::day(const std::optional<Date>& date) {
    if (!date)
        return {};
    if (Contents::lang().id() != u"fa")
        return TimeToString::dateToString(*date).trimmed();
    const MyShamsi solar = MyShamsi::miladiToShamsi(*date);
    // The solar month counts from 0, so a stored month of 0 is written as 1.
    return QStringLiteral("%1/%2/%3").arg(solar.fullYear).arg(solar.month() + 1).arg(solar.date);
}

QString ScreenDate::time(Date date) {
    const Date::Fields local = date.local();
    return QString::number(local.hours) + u':' + TimeToString::numToString(local.minutes);
}

QString ScreenDate::withTime(const std::optional<Date>& date) {
    if (!date)
        return {};
    // The space before the time comes from dateToString, whose result day() trims.
    return TimeToString::dateToString(*date) + time(*date);
}

} // namespace tavelin
