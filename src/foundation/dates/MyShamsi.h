#pragma once

#include "foundation/dates/DateShamsi.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

/// The solar Hijri date that screens build, show and step. The month counts from 0, `date` from 1.
class MyShamsi {
public:
    struct Format {
        bool showClock = true;
        /// Only together with the clock.
        bool showSeconds = true;
        QString houreDateDevider = QStringLiteral("    ");
    };

    explicit MyShamsi(double year = 0, double month = 0, double date = 0, double hours = 0,
                      double minutes = 0, double seconds = 0, double milliseconds = 0);

    /// Of the date's local fields; sets `day` as well.
    static MyShamsi miladiToShamsi(Date date);
    static std::optional<MyShamsi> miladiToShamsi(const std::optional<Date>& date);
    /// As local time. A day beyond the month's length carries, and so does month 12.
    static Date shamsiToMiladi(const MyShamsi& value);
    static std::optional<Date> shamsiToMiladi(const std::optional<MyShamsi>& value);
    /// Reads the date's local fields as solar figures.
    static Date shamsiToMiladi(Date figures);

    double month() const { return month_; }
    /// Any negative month is the last month of the year before.
    void setMonth(double month);

    /// "1397/01/05    09:04:03".
    QString showStringFormat() const { return showStringFormat(Format()); }
    QString showStringFormat(const Format& format) const;
    /// "25/03/2018    09:04:03".
    static QString showStringFormatMiladi(Date date, bool showClock = true,
                                          bool showSeconds = true);
    QString showClock(bool showSecond = false) const;
    /// "1397/1/5   9:4:3".
    QString toString() const { return filledIn(QStringLiteral("%1/%2/%3   %4:%5:%6")); }
    /// "1397_1_5T9_4_3".
    QString timeLable() const { return filledIn(QStringLiteral("%1_%2_%3T%4_%5_%6")); }
    /// A key that sorts as the dates do; not a moment.
    double shamsiTime() const { return plain().shamsiTime(); }
    /// For months -1 to 11; null for any other.
    static QString monthName(int month);

    double fullYear;
    double date;
    /// The weekday, Saturday 0 to Friday 6.
    double day = NaN;
    double hours;
    double minutes;
    double seconds;
    double milliseconds;

private:
    DateShamsi plain() const;
    QString filledIn(const QString& pattern) const;

    double month_ = 0;
};

} // namespace tavelin
