#include "screens/elements/ScreenDate.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/dates/MyShamsi.h"
#include "foundation/dates/TimeToString.h"

namespace tavelin {

namespace {

bool usesSolarCalendar() {
    return Contents::lang().id() == u"fa";
}

} // namespace

QString ScreenDate::full(const std::optional<Date>& date) {
    if (!date)
        return {};
    if (!usesSolarCalendar())
        return TimeToString::dateToString(*date);
    return MyShamsi::miladiToShamsi(*date).showStringFormat({.showClock = false});
}

QString ScreenDate::brief(Date date) {
    if (!usesSolarCalendar())
        return TimeToString::dateToString(date).trimmed();
    const MyShamsi solar = MyShamsi::miladiToShamsi(date);
    return QStringLiteral("%1/%2/%3").arg(solar.fullYear).arg(solar.month() + 1).arg(solar.date);
}

QString ScreenDate::withTime(const std::optional<Date>& date) {
    if (!date)
        return {};
    const Date::Fields local = date->local();
    return TimeToString::dateToString(*date) + QString::number(local.hours) + u':' +
           TimeToString::numToString(local.minutes);
}

} // namespace tavelin
