#pragma once

#include "runtime/core/Date.h"

namespace tavelin {

/// Dates as the screens write them, in one form everywhere, ready to be shown without shaping:
/// year, month and day without filling, in the solar calendar in Persian, and times as H:MM.
class ScreenDate {
public:
    /// "1397/1/5" in Persian; in any other language "2018/3/25". No date gives no text.
    static QString day(const std::optional<Date>& date);
    /// "9:05".
    static QString time(Date date);
    /// "2018/3/25 9:05" in every language. No date gives no text.
    static QString withTime(const std::optional<Date>& date);
};

} // namespace tavelin
