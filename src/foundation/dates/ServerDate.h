#pragma once

#include "foundation/dates/MyShamsi.h"
#include "runtime/core/Date.h"

namespace tavelin {

/// The texts in which dates travel to and from the server. Months in them count from 1.
class ServerDate {
public:
    /// The server date text, "2018-04-15T17:00:05+04:30": local time without milliseconds, the year
    /// in four digits at least. A zero offset is written "-00:00". No date gives the empty text.
    static QString dateToServerDate2(const std::optional<Date>& date, bool addTimeZone = true);
    /// Reads a server date text: as local time without an offset, as UTC when it ends in "Z". A
    /// fraction of a second is cut and parts beyond their range carry. Any other text gives
    /// nothing.
    static std::optional<Date> serverDateToDate2(QStringView text);
    /// The same for a text that may well be something else: silent, and nothing unless the day and
    /// the time exist and are written with two digits each.
    static std::optional<Date> recognise(QStringView text);

    /// "4/15/2018 5:0:5 PM"; no date gives the empty text.
    static QString dateToServerDate(const std::optional<Date>& date);

    // These three read local time, and give the current date for an empty text.

    /// Reads "4/15/2018 5:0:5 PM".
    static Date serverDateToDate(const QString& text);
    /// Reads "2018/4/15" or "2018-4-15".
    static Date serverDateToDate3(const QString& text);
    /// Reads "2018/4/15 17:0:5"; an hour of "12" counts as 0.
    static Date serverDateToDate4(const QString& text);

    static std::optional<Date> copyDate(const std::optional<Date>& date) { return date; }

    /// Takes the figures of "1397/1/26 5:0:5 PM" as solar fields, without converting them.
    static MyShamsi serverDateToShamsiDate(const QString& text);
    /// Reads "1397/1/26"; nothing unless there are exactly three parts.
    static std::optional<MyShamsi> stringToMyShamsi(const QString& text);
};

} // namespace tavelin
