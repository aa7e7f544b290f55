#pragma once

#include <QByteArray>
#include <QString>

namespace tavelin {

/// Base64 with the standard alphabet and "=" completing the last group. Any thread may use it.
class Base64 {
public:
    /// On one line.
    static QString EncodeByte(const QByteArray& data);
    /// Stops without error at the first character outside the alphabet, a line break included.
    static QByteArray DecodeToByte(const QString& str);

    /// Each character counts as one byte, its code modulo 256; a line feed follows every 76
    /// characters.
    static QString Encode(const QString& str);
    /// Skips characters outside the alphabet; each byte becomes the character of that code.
    static QString Decode(const QString& str);

    static QString StringReplaceAll(const QString& source, const QString& find,
                                    const QString& replacement);
};

} // namespace tavelin
