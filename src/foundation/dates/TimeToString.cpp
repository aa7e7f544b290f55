/*
 * Builds time texts out of single numbers: the `double` form of `numToString` turns a number into
 * text and pads it through the text form, and the clock, duration and label texts are joined from
 * such parts. Nothing is stored between calls.
 */
#include "foundation/dates/TimeToString.h"

#include "runtime/core/Numbers.h"

#include <QStringList>

#include <cmath>

namespace tavelin {

QString TimeToString::timeInString(double seconds) {
    // Rounding comes before the split so that the carry reaches the minutes and hours: 3599.2
    // becomes 3600 and gives "01:00:00", not "59:60".
    seconds = std::ceil(seconds);
    const double minutes = std::trunc(seconds / 60);
    const double hours = std::trunc(minutes / 60);
    const QString text =
        numToString(std::fmod(minutes, 60)) + u':' + numToString(std::fmod(seconds, 60));
    return hours > 0 ? numToString(hours) + u':' + text : text;
}

QString TimeToString::numToString(double value, int length) {
    return numToString(numberToText(value), length);
}

QString TimeToString::numToString(const QString& value, int length) {
    return value.rightJustified(length, u'0');
}

quint32 TimeToString::stringToNumBased60(const QString& text) {
    quint32 value = 0;
    // Works from the left: "01:02:03" goes 1, then 1 * 60 + 2 = 62, then 62 * 60 + 3 = 3723. Fewer
    // or more parts work the same way, and the sum wraps at 32 bits.
    for (const QString& part : text.split(u':'))
        value = value * 60 + toUint32(toNumber(part));
    return value;
}

QString TimeToString::dateToString(Date date, DateParts parts) {
    const Date::Fields fields = date.local();
    QString text = QStringLiteral("");
    if (parts.showDate)
        text += QString::asprintf("%d/%d/%d ", fields.fullYear, fields.month + 1, fields.date);
    if (parts.showClock)
        text += clockToString(fields.hours, fields.minutes,
                              parts.showSeconds ? std::optional(fields.seconds) : std::nullopt);
    return text;
}

QString TimeToString::clockToString(double hours, double minutes, std::optional<double> seconds) {
    const QString text = numToString(hours) + u':' + numToString(minutes);
    return seconds ? text + u':' + numToString(*seconds) : text;
}

QString TimeToString::miliSecontToString(qint64 milliseconds) {
    return QStringLiteral("%1:%2").arg(milliseconds / 1000).arg(milliseconds % 1000);
}

QString TimeToString::shamsiToTimeLable(const MyShamsi& shamsi) {
    QString text = numberToText(shamsi.fullYear);
    for (const double part :
         {shamsi.month() + 1, shamsi.date, shamsi.hours, shamsi.minutes, shamsi.seconds})
        text += numToString(part);
    return text;
}

} // namespace tavelin
