#pragma once

#include <array>

namespace tavelin {

/// Converts between Gregorian ("Miladi") and solar Hijri ("Shamsi") days by counting them, in
/// 33-year cycles. Good from the Gregorian year 1600 on. Months count from 1.
class Shamsi {
public:
    /// Year, month, day.
    using Day = std::array<int, 3>;

    static Day MiladiToShamsi(int year, int month, int day);
    /// A day beyond the month's length carries. Month 13 begins 365 days after the year does, which
    /// in a leap year is its last day.
    static Day ShamsiToMiladi(int year, int month, int day);
};

} // namespace tavelin
