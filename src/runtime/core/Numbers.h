#pragma once

#include <QString>

#include <limits>

// The number conversions that stored data and the server depend on. All are defined for every
// input; a plain cast of a double that is out of range or not a number is not.

namespace tavelin {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// A decimal, "0x" hexadecimal or "Infinity" text, white space around it ignored. Blank text gives
/// 0 and anything else NaN.
double toNumber(QStringView text);

/// The shortest text that reads back as `value`: no fraction for a whole number, an exponent only
/// below 1e-6 and from 1e21 on, "NaN" and "Infinity" in words.
QString numberToText(double value);

/// Cut toward zero and wrapped to 32 bits; NaN and the infinities give 0.
qint32 toInt32(double value);
quint32 toUint32(double value);

/// The nearest whole number; halves go toward positive infinity.
double roundHalfUp(double value);

} // namespace tavelin
