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
/// when every group after it has exactly three digits; a lone comma followed by any other count of
/// digits is the point. The point is ".", or the Persian decimal separator.
class TypedNumber {
public:
    /// None for anything else: an exponent, a word, a second point, a group of another size, a
    /// separator after the point.
    static std::optional<QString> plain(QStringView typed, TypedNumberOptions options = {});
};

} // namespace tavelin
