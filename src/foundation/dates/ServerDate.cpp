/*
 * Turns dates into texts and texts into dates, in two families. The strict one looks like
 * "2018-03-25T09:04:03+03:30": `dateToServerDate2` writes it, and `DateText` reads it in one pass
 * during construction, after which its two tests decide whether the result may be used. The loose
 * one splits at spaces, slashes and colons, and reads a missing figure as 0 instead of failing.
 * Solar texts take the loose path too, but their figures go into a `MyShamsi` with no change of
 * calendar.
 */
#include "foundation/dates/ServerDate.h"

#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"

#include <QStringList>

#include <array>
#include <cstdio>

namespace tavelin {

namespace {

/// The parts of a server date text.
class DateText {
public:
    // Each step cuts what it took off the front of `rest_`, so the order of these calls is the
    // order of the text. Once a step has cleared `readable_`, no later one sets it again.
    explicit DateText(QStringView text) : rest_(text) {
        qsizetype yearDigits = 0;
        fields_.fullYear = number(4, yearDigits);
        readable_ = yearDigits > 0;
        fields_.month = partAfter(u'-') - 1;
        fields_.date = partAfter(u'-');
        fields_.hours = partAfter(u'T');
        fields_.minutes = partAfter(u':');
        fields_.seconds = partAfter(u':');
        // A fraction needs one to nine digits, and its value is dropped: "03.250" gives 3 seconds.
        if (take(u'.')) {
            qsizetype digits = 0;
            number(9, digits);
            readable_ = readable_ && digits > 0;
        }
        readOffset();
    }

    bool isReadable() const { return readable_ && rest_.isEmpty(); }
    bool isWellFormed() const { return isReadable() && regular_ && Date::isInRange(fields_); }
    Date date() const {
        return offset_ ? Date::fromUtc(fields_, *offset_) : Date::fromLocal(fields_);
    }

private:
    bool take(char16_t wanted) {
        if (!rest_.startsWith(QChar(wanted)))
            return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    // `digits` must come in as 0 and leaves as the count of digits taken, which tells an absent
    // number from a real 0. Digits beyond the limit stay in `rest_`: of "123" a two-digit read
    // takes 12, and the 3 then fits no separator.
    int number(qsizetype maxDigits, qsizetype& digits) {
        int value = 0;
        for (; digits < std::min(maxDigits, rest_.size()); ++digits) {
            const char16_t unit = rest_[digits].unicode();
            if (unit < u'0' || unit > u'9')
                break;
            value = value * 10 + (unit - u'0');
        }
        rest_ = rest_.sliced(digits);
        return value;
    }

    // One digit is enough to be readable but not to be regular, so "2018-3-5T9:4:3" passes
    // `serverDateToDate2` and not `recognise`.
    int part() {
        qsizetype digits = 0;
        const int value = number(2, digits);
        readable_ = readable_ && digits > 0;
        regular_ = regular_ && digits == 2;
        return value;
    }

    int partAfter(char16_t separator) {
        readable_ = readable_ && take(separator);
        return part();
    }

    void readOffset() {
        if (take(u'Z')) {
            offset_ = 0;
        } else if (const bool east = take(u'+'); east || take(u'-')) {
            const int hours = part();
            // The colon may be absent, the minutes may not: "+03:30" and "+0330" both give 3 * 60
            // + 30 = 210, while "+03" makes the text unreadable.
            take(u':');
            const int minutes = part();
            regular_ = regular_ && hours < 20 && minutes < 60;
            offset_ = (hours * 60 + minutes) * (east ? 1 : -1);
        }
    }

    QStringView rest_;
    Date::Fields fields_;
    std::optional<int> offset_;
    bool readable_ = false;
    bool regular_ = true;
};

/// The first three numbers of `text`; one that is missing or no number is 0.
std::array<int, 3> threeNumbers(const QString& text, QChar separator) {
    const QStringList parts = text.split(separator);
    std::array<int, 3> numbers{};
    // The remainder keeps each figure below a million in size, so that taking 1 from the month
    // later cannot overflow.
    for (int i = 0; i < 3; ++i)
        numbers[i] = toInt32(toNumber(parts.value(i))) % 1'000'000;
    return numbers;
}

/// The fields of "year/month/day h:m:s PM"; an hour of 12 counts as 0.
Date::Fields looseFields(QString day, const QString& clock = {}, const QString& half = {}) {
    const auto [year, month, date] = threeNumbers(day.replace(u'-', u'/'), u'/');
    auto [hours, minutes, seconds] = threeNumbers(clock, u':');
    // Must come before the afternoon's 12 is added: "12:30 PM" goes through 0:30 to 12:30, "12:30
    // AM" stays at 0:30, and "1:30 PM" becomes 13:30.
    if (hours == 12)
        hours = 0;
    if (half == u"PM" && hours < 12)
        hours += 12;
    return {year, month - 1, date, hours, minutes, seconds};
}

// The month already counts from 0 here. A 0 in the text arrives as -1, which the constructor turns
// into the last month of the year before. `day` stays NaN.
MyShamsi asSolar(const Date::Fields& fields) {
    return MyShamsi(fields.fullYear, fields.month, fields.date, fields.hours, fields.minutes,
                    fields.seconds);
}

} // namespace

QString ServerDate::dateToServerDate2(const std::optional<Date>& date, bool addTimeZone) {
    if (!date)
        return QStringLiteral("");
    const int offset = date->offset();
    const Date::Fields fields = date->utc(offset);
    // By hand: an archive of many forms writes four of these for each form at every stop.
    if (fields.fullYear >= 0 && fields.fullYear <= 9999) {
        // Exactly the longest text: 19 characters up to the seconds and 6 for an offset such as
        // "+03:30".
        std::array<char16_t, 25> text{};
        char16_t* out = text.data();
        const auto put = [&](int value, int digits, char16_t after) {
            // Fills from the last place back, as the remainder yields the lowest digit first: 7 in
            // two places becomes "07".
            for (int at = digits - 1; at >= 0; --at, value /= 10)
                out[at] = char16_t(u'0' + value % 10);
            out += digits;
            if (after)
                *out++ = after;
        };
        put(fields.fullYear, 4, u'-');
        put(fields.month + 1, 2, u'-');
        put(fields.date, 2, u'T');
        put(fields.hours, 2, u':');
        put(fields.minutes, 2, u':');
        put(fields.seconds, 2, 0);
        if (addTimeZone) {
            *out++ = offset > 0 ? u'+' : u'-';
            put(std::abs(offset) / 60, 2, u':');
            put(std::abs(offset) % 60, 2, 0);
        }
        return QString(reinterpret_cast<const QChar*>(text.data()), out - text.data());
    }
    std::array<char, 96> text{};
    const int length = std::snprintf(
        text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", fields.fullYear,
        fields.month + 1, fields.date, fields.hours, fields.minutes, fields.seconds,
        offset > 0 ? '+' : '-', std::abs(offset) / 60, std::abs(offset) % 60);
    // The offset's sign, hours, colon and minutes take six characters, so cutting six from the end
    // leaves it off.
    return QString::fromLatin1(text.data(), addTimeZone ? length : length - 6);
}

std::optional<Date> ServerDate::serverDateToDate2(QStringView text) {
    // Tests the shape of the text alone; `recognise` also tests the ranges of the fields.
    if (const DateText parts(text); parts.isReadable())
        return parts.date();
    Log::debug("Date format is not parsable : " + text.toString());
    return {};
}

std::optional<Date> ServerDate::recognise(QStringView text) {
    if (const DateText parts(text); parts.isWellFormed())
        return parts.date();
    return {};
}

QString ServerDate::dateToServerDate(const std::optional<Date>& date) {
    if (!date)
        return QStringLiteral("");
    const Date::Fields fields = date->local();
    // Hours 0 and 12 both show as 12, since 11 % 12 + 1 and 23 % 12 + 1 are 12, while 13 gives 1.
    return QString::asprintf("%d/%d/%d %d:%d:%d %s", fields.month + 1, fields.date, fields.fullYear,
                             (fields.hours + 11) % 12 + 1, fields.minutes, fields.seconds,
                             fields.hours < 12 ? "AM" : "PM");
}

Date ServerDate::serverDateToDate(const QString& text) {
    if (text.isEmpty())
        return Date::now();
    const QStringList words = text.split(u' ');
    const QStringList day = words[0].split(u'/');
    // The text leads with the month, so "3/25/2018" becomes "2018/3/25" for `looseFields`. `split`
    // gives at least one part, which makes `day[0]` valid; `value` answers an empty text for a
    // part that is absent.
    const QString yearFirst = day.value(2) + u'/' + day[0] + u'/' + day.value(1);
    return Date::fromLocal(looseFields(yearFirst, words.value(1), words.value(2)));
}

Date ServerDate::serverDateToDate3(const QString& text) {
    return text.isEmpty() ? Date::now() : Date::fromLocal(looseFields(text));
}

Date ServerDate::serverDateToDate4(const QString& text) {
    if (text.isEmpty())
        return Date::now();
    const QStringList words = text.split(u' ');
    // A third word is left unread, so AM or PM has no effect here.
    return Date::fromLocal(looseFields(words[0], words.value(1)));
}

MyShamsi ServerDate::serverDateToShamsiDate(const QString& text) {
    // An empty text gives a date of zeros, not the current date as in the readers that answer a
    // `Date`.
    if (text.isEmpty())
        return MyShamsi();
    const QStringList words = text.split(u' ');
    return asSolar(looseFields(words[0], words.value(1), words.value(2)));
}

std::optional<MyShamsi> ServerDate::stringToMyShamsi(const QString& text) {
    // The two slashes are the only check: a dashed text is refused, while a part that is no number
    // is read as 0.
    if (text.count(u'/') != 2)
        return {};
    return asSolar(looseFields(text));
}

} // namespace tavelin
