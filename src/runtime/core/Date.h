#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace tavelin {

/// A moment, with views of it as Gregorian fields in the device's zone and in UTC. Every date is
/// valid: a moment more than ten million days from the Unix epoch is held at that limit. "No date"
/// is an empty `std::optional<Date>`.
class Date {
public:
    /// The month counts from 0, `date` (the day of the month) from 1. When a date is built, a field
    /// beyond its range carries into the larger ones: month 12 is next January, date 0 the last day
    /// of the month before.
    struct Fields {
        int fullYear = 1970;
        int month = 0;
        int date = 1;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;

        bool operator==(const Fields&) const = default;
    };

    /// From milliseconds since the Unix epoch.
    explicit Date(qint64 time);
    /// The device clock's current date.
    static Date now();
    /// A time that summer time skipped moves forward by the gap, so a day's midnight stays in that
    /// day; a time that came twice is its first occurrence.
    static Date fromLocal(const Fields& fields);
    /// From the fields that a clock `offset` minutes ahead of UTC shows.
    static Date fromUtc(const Fields& fields, int offset = 0);
    /// Whether no field would carry.
    static bool isInRange(const Fields& fields);

    qint64 time() const { return time_; }
    Fields local() const { return utc(offset()); }
    /// What a clock `offset` minutes ahead of UTC shows.
    Fields utc(int offset = 0) const;
    /// The local weekday, Sunday 0 to Saturday 6.
    int day() const;
    /// Whole minutes by which local time is ahead of UTC at this moment, summer time included.
    int offset() const;

    /// The standard date text, in local time: "Sun Apr 15 17:00:00 GMT+0430 2018".
    QString toString() const;
    /// Nothing unless the whole text is a standard date text of a day and time that exist.
    static std::optional<Date> fromString(QStringView text);

    std::strong_ordering operator<=>(const Date&) const = default;

private:
    qint64 time_;
};

} // namespace tavelin
