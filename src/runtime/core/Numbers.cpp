/*
 * Converts between text, doubles and 32-bit integers with a defined result for special values such
 * as NaN, the infinities and blank text.
 */
#include "runtime/core/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Builds the value digit by digit: "1F" gives 1 * 16 + 15 = 31. No digits at all give NaN.
double hexadecimal(QStringView digits) {
    double value = digits.isEmpty() ? NaN : 0;
    for (const QChar digit : digits) {
        const qsizetype worth = QStringView(u"0123456789abcdef").indexOf(digit.toLower());
        if (worth < 0)
            return NaN;
        value = value * 16 + double(worth);
    }
    return value;
}

bool isDecimalCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || QStringView(u"+-.eE").contains(c);
}

} // namespace

double toNumber(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return hexadecimal(text.sliced(2));
    if (text == u"Infinity" || text == u"+Infinity")
        return infinity;
    if (text == u"-Infinity")
        return -infinity;
    if (!std::all_of(text.begin(), text.end(), isDecimalCharacter))
        return NaN;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text too large for a double, such as "1e400", fails with an infinite value, which is kept.
    return ok || std::isinf(value) ? value : NaN;
}

QString numberToText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero also compares equal here and loses its sign.
    if (value == 0)
        return QStringLiteral("0");
    if (std::abs(value) >= 1e-6 && std::abs(value) < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Qt writes at least two exponent digits; this turns "1e-07" into "1e-7".
    return QString::number(value, 'e', QLocale::FloatingPointShortest)
        .replace(QLatin1String("e-0"), QLatin1String("e-"));
}

quint32 toUint32(double value) {
    if (!std::isfinite(value))
        return 0;
    // The remainder keeps its sign and fits a qint64, so the last cast wraps: -1 becomes
    // 4294967295, and `toInt32` turns that back into -1.
    return quint32(qint64(std::fmod(value, 4294967296.0)));
}

qint32 toInt32(double value) {
    return qint32(toUint32(value));
}

// 2.5 gives 3 and -2.5 gives -2. Comparing the fraction avoids adding 0.5 first, which could
// itself round up to the next whole number.
double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

} // namespace tavelin
