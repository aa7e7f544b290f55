#pragma once

#include <QString>

#include <optional>

namespace tavelin {

struct TypedNumberOptions {
    /// A slash between digits is the point, as Persian writers often put it.
    bool slashIsPoint = false;
};

/// A number as an interviewer types it, read into the one form that a server reads alike: an
/// optional minus, Latin digits and at most one point, with a digit on each side of it.
///
/// Digits may be Persian or Arabic-Indic, white space may stand around the number, and a plus or a
/// typeset minus may lead it. The Arabic thousands separator always groups, and so does a comma
/// when every group after it has exactly three digits and the first group is one that grouping
/// writes: one to three digits, not beginning with 0. A lone comma elsewhere ("12,5", "0,750",
/// "12345,678") is the point. The point is ".", or the Persian decimal separator. What it answers
/// has no leading zeros, and no minus before a zero.
class TypedNumber {
public:
    /// None for anything else: an exponent, a word, a second point, a group of another size, a
    /// separator after the point, an Arabic separator after a first group that grouping never
    /// writes.
    static std::optional<QString> plain(QStringView typed, TypedNumberOptions options = {});
};

} // namespace tavelin
