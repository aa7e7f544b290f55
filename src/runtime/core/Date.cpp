/*
 * Converts between a moment, kept as UTC milliseconds, and Gregorian fields, and between a moment
 * and its date text. The field arithmetic knows no zones: it treats fields as UTC, and callers
 * shift by an offset in minutes. The device's zone enters only through offset(), on which the
 * local views, fromLocal and toString rest.
 */
#include "runtime/core/Date.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <chrono>

namespace tavelin {

namespace {

namespace chrono = std::chrono;

constexpr qint64 minute = 60'000;
constexpr qint64 wholeDay = 24 * 60 * minute;
constexpr qint64 limit = 10'000'000 * wholeDay;

constexpr std::array weekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Rounds down where plain division rounds towards zero, so moments before 1970 fall in the right
// day: -1 ms belongs to day -1, not day 0.
qint64 floorDivide(qint64 value, qint64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

chrono::sys_days dayOf(qint64 time) {
    return chrono::sys_days(chrono::days(floorDivide(time, wholeDay)));
}

qint64 timeOf(const Date::Fields& fields) {
    // Month 12 carries one year and leaves January; month -1 carries -1 and leaves December.
    const qint64 carriedYears = floorDivide(fields.month, 12);
    // The bounds fit chrono::year yet lie beyond the ten-million-day limit, which is reached
    // around year 29349.
    const chrono::year year(int(std::clamp<qint64>(fields.fullYear + carriedYears, -32000, 32000)));
    const chrono::month month(unsigned(fields.month - carriedYears * 12 + 1));
    const qint64 days = chrono::sys_days(year / month / 1).time_since_epoch().count();
    // The day is added as a plain count, so date 0 or 32 runs into the neighbouring month without
    // special cases.
    return (days + fields.date - 1) * wholeDay +
           (qint64(fields.hours) * 60 + fields.minutes) * minute + qint64(fields.seconds) * 1000 +
           fields.milliseconds;
}

int weekdayOf(qint64 time) {
    return int(chrono::weekday(dayOf(time)).c_encoding());
}

} // namespace

Date::Date(qint64 time) : time_(std::clamp(time, -limit, limit)) {}

Date Date::now() {
    return Date(service<Clock>().now());
}

Date Date::fromLocal(const Fields& fields) {
    const qint64 shown = timeOf(fields);
    // The offset a day earlier is the one in force before any change near this time. With clocks
    // going from +60 to +120 at 02:00, 02:30 gives `early` = 01:30 UTC, where the offset is
    // already 120. `late` = 00:30 UTC still has 60, so `early` wins and shows 03:30. Noon that day
    // settles on `late`. A repeated time returns at once with the older offset, its first
    // occurrence.
    const int before = Date(shown - wholeDay).offset();
    const Date early(shown - before * minute);
    const int after = early.offset();
    if (after == before)
        return early;
    const Date late(shown - after * minute);
    return late.offset() == after ? late : early;
}

Date Date::fromUtc(const Fields& fields, int offset) {
    return Date(timeOf(fields) - offset * minute);
}

bool Date::isInRange(const Fields& fields) {
    // A field that carries comes back changed: 31 April returns as 1 May.
    return fromUtc(fields).utc() == fields;
}

Date::Fields Date::utc(int offset) const {
    const qint64 shown = time_ + offset * minute;
    const chrono::year_month_day day(dayOf(shown));
    // Milliseconds into the shown day, never negative: -1 gives 86,399,999, which is 23:59:59.999.
    const int clock = int(shown - floorDivide(shown, wholeDay) * wholeDay);
    return {.fullYear = int(day.year()),
            .month = int(unsigned(day.month())) - 1,
            .date = int(unsigned(day.day())),
            .hours = clock / 3'600'000,
            .minutes = clock / 60'000 % 60,
            .seconds = clock / 1000 % 60,
            .milliseconds = clock % 1000};
}

int Date::day() const {
    return weekdayOf(time_ + offset() * minute);
}

int Date::offset() const {
    // Old local mean times have seconds, which no date text can carry. Dropping them here, for the
    // fields too, lets every date survive being written and read.
    return QDateTime::fromMSecsSinceEpoch(time_).offsetFromUtc() / 60;
}

QString Date::toString() const {
    const int ahead = offset();
    const Fields fields = utc(ahead);
    return QString::asprintf("%s %s %d %02d:%02d:%02d GMT%c%02d%02d %04d",
                             weekdayNames.at(weekdayOf(time_ + ahead * minute)),
                             monthNames.at(fields.month), fields.date, fields.hours, fields.minutes,
                             fields.seconds, ahead < 0 ? '-' : '+', std::abs(ahead) / 60,
                             std::abs(ahead) % 60, fields.fullYear);
}

std::optional<Date> Date::fromString(QStringView text) {
    // Every text that is written as JSON is asked, so most must be turned away cheaply.
    if (text.size() < 32 || text.size() > 33 || text[3] != u' ' || text[text.size() - 13] != u'G')
        return {};
    static const QRegularExpression pattern(
        R"(\A(\w{3}) (\w{3}) ([1-9]\d?) (\d\d):(\d\d):(\d\d) GMT([+-])([01]\d)([0-5]\d) (\d{4})\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    // An unknown month name yields index 12, which carries into the next year and so fails
    // isInRange below.
    const auto* month = std::find_if(monthNames.begin(), monthNames.end(), [&](const char* name) {
        return match.capturedView(2) == QLatin1String(name);
    });
    const Fields fields{.fullYear = number(10),
                        .month = int(month - monthNames.begin()),
                        .date = number(3),
                        .hours = number(4),
                        .minutes = number(5),
                        .seconds = number(6)};
    // The pattern admits hour 25 or 30 February; the round trip rejects them. The weekday is
    // checked against the fields as written, before the offset applies.
    if (!isInRange(fields) ||
        match.capturedView(1) != QLatin1String(weekdayNames.at(weekdayOf(timeOf(fields)))))
        return {};
    const int offset = number(8) * 60 + number(9);
    return fromUtc(fields, match.capturedView(7) == u"-" ? -offset : offset);
}

} // namespace tavelin
