#pragma once

#include "foundation/dates/MyShamsi.h"
#include "runtime/core/Date.h"

namespace tavelin {

/// Durations, clock times and plain Gregorian dates as text.
class TimeToString {
public:
    struct DateParts {
        bool showClock = false;
        /// Only together with the clock.
        bool showSeconds = false;
        bool showDate = true;
    };

    /// "MM:SS", or "HH:MM:SS" from one hour on; a part of a second counts as a whole one.
    static QString timeInString(double seconds);
    /// Filled on the left with "0" up to `length` characters; never shortened.
    static QString numToString(double value, int length = 2);
    static QString numToString(const QString& value, int length = 2);
    /// "01:02:03" gives 3723; a part that is no number counts as 0.
    static quint32 stringToNumBased60(const QString& text);
    /// "2018/3/5 ", with its trailing blank.
    static QString dateToString(Date date) { return dateToString(date, DateParts()); }
    /// Up to "2018/3/5 09:04:03".
    static QString dateToString(Date date, DateParts parts);
    /// "HH:MM", or "HH:MM:SS" when there are seconds.
    static QString clockToString(double hours, double minutes, std::optional<double> seconds);
    /// 1005 gives "1:5".
    static QString miliSecontToString(qint64 milliseconds);
    /// "13970105090403".
    static QString shamsiToTimeLable(const MyShamsi& shamsi);
};

} // namespace tavelin
