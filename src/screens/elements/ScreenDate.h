#pragma once

#include "runtime/core/Date.h"

namespace tavelin {

/// Dates as the screens write them, ready to be shown without shaping. No date gives no text.
class ScreenDate {
public:
    /// "1397/01/05" in Persian; in any other language "2018/3/25 ".
    static QString full(const std::optional<Date>& date);
    /// "1397/1/5" in Persian; in any other language "2018/3/25".
    static QString brief(Date date);
    /// "2018/3/25 9:05" in every language.
    static QString withTime(const std::optional<Date>& date);
};

} // namespace tavelin
