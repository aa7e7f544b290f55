#pragma once

#include "runtime/core/Date.h"

namespace tavelin {

/// A plain solar Hijri date and clock time. The month counts from 0, the day of the month from 1.
struct DateShamsi {
    explicit DateShamsi(double year = 0, double month = 0, double date = 0, double hours = 0,
                        double minutes = 0, double seconds = 0, double milliseconds = 0)
        : fullYear(year),
          month(month),
          date(date),
          hours(hours),
          minutes(minutes),
          seconds(seconds),
          milliseconds(milliseconds) {}

    /// Of the date's local fields.
    static DateShamsi miladiToShamsi(Date date);
    /// As local time; a day beyond the month's length carries. No value gives the current date.
    static Date shamsiToMiladi(const std::optional<DateShamsi>& value);

    /// A key that sorts as the dates do; not a moment.
    double shamsiTime() const;
    /// "[1397,0,5   9:4:3]".
    QString toString() const;

    double fullYear;
    double month;
    double date;
    double hours;
    double minutes;
    double seconds;
    double milliseconds;
};

} // namespace tavelin
