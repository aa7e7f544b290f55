#include "content/text/TypedNumber.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr qsizetype groupSize = 3;

bool isGrouping(QChar c) {
    return c == u'\u066C';
}

bool isComma(QChar c) {
    return c == u',' || c == u'\u060C';
}

bool isPoint(QChar c, const TypedNumberOptions& options) {
    return c == u'.' || c == u'\u066B' || (options.slashIsPoint && c == u'/');
}

/// 0 to 9 for the digits of the three scripts, else -1.
int digitOf(QChar c) {
    const char16_t code = c.unicode();
    for (const char16_t zero : {u'0', u'\u0660', u'\u06F0'}) {
        if (code >= zero && code <= zero + 9)
            return code - zero;
    }
    return -1;
}

/// The digits and separators between the sign and the end, split at the separators.
struct Pieces {
    QStringList digits;
    /// One fewer than `digits`: what stood between each two of them.
    QList<QChar> separators;
};

std::optional<Pieces> split(QStringView body, const TypedNumberOptions& options) {
    Pieces pieces{{QString()}, {}};
    for (const QChar c : body) {
        if (const int digit = digitOf(c); digit >= 0)
            pieces.digits.back() += QChar(u'0' + digit);
        else if (isGrouping(c) || isComma(c) || isPoint(c, options)) {
            pieces.separators.append(c);
            pieces.digits.append(QString());
        } else
            return std::nullopt;
    }
    return pieces;
}

} // namespace

std::optional<QString> TypedNumber::plain(QStringView typed, TypedNumberOptions options) {
    typed = typed.trimmed();
    QString sign;
    if (!typed.isEmpty() && (typed.front() == u'-' || typed.front() == u'\u2212'))
        sign = QStringLiteral("-");
    if (!typed.isEmpty() && (!sign.isEmpty() || typed.front() == u'+'))
        typed = typed.sliced(1);
    const std::optional<Pieces> pieces = split(typed, options);
    if (!pieces)
        return std::nullopt;

    const QStringList& digits = pieces->digits;
    const QList<QChar>& separators = pieces->separators;
    const qsizetype points =
        std::ranges::count_if(separators, [&](QChar c) { return isPoint(c, options); });
    const qsizetype commas = std::ranges::count_if(separators, isComma);
    // Groups end where the whole part does: at the point, or at a comma that is the point.
    const auto groupsAreWhole = [&](auto isGroupMark) {
        for (qsizetype i = 0; i < separators.size(); ++i) {
            if (isGroupMark(separators[i]) && digits[i + 1].size() != groupSize)
                return false;
        }
        return true;
    };
    // Grouping writes a first group of one to three digits that begins with no 0: "0,750" and
    // "12345,678" hold no group marks, and a lone comma there is the point.
    const QString& first = digits.front();
    const bool firstIsGroup =
        first.isEmpty() || (first.size() <= groupSize && !first.startsWith(u'0'));
    const bool groupsFirst = !separators.isEmpty() && !isPoint(separators.front(), options);
    if (groupsFirst && !firstIsGroup && isGrouping(separators.front()))
        return std::nullopt;
    const bool commasGroup = groupsAreWhole(isComma) && (!groupsFirst || firstIsGroup);
    const auto comma = std::ranges::find_if(separators, isComma);
    // A lone comma is the point only when digits follow it: "1," may yet become "1,250".
    if (!commasGroup &&
        (commas > 1 || points > 0 || digits[comma - separators.begin() + 1].isEmpty()))
        return std::nullopt;
    const auto isPointHere = [&](QChar c) {
        return isPoint(c, options) || (!commasGroup && isComma(c));
    };
    if (!groupsAreWhole(isGrouping))
        return std::nullopt;

    QString whole;
    QString fraction;
    bool afterPoint = false;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && isPointHere(separators[i - 1])) {
            if (afterPoint)
                return std::nullopt;
            afterPoint = true;
        } else if (i > 0 && (afterPoint || digits[i - 1].isEmpty()))
            // A group mark after the point, or two marks in a row.
            return std::nullopt;
        (afterPoint ? fraction : whole) += digits[i];
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // One plain form: no leading zeros, and no minus before a zero.
    qsizetype zeros = 0;
    while (zeros + 1 < whole.size() && whole[zeros] == u'0')
        ++zeros;
    whole.remove(0, zeros);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    if (whole == u"0" && std::ranges::all_of(fraction, [](QChar c) { return c == u'0'; }))
        sign.clear();
    return sign + whole + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

} // namespace tavelin
