/*
 * Converts bytes or text to Base64 and back. The byte pair writes one line and reads up to the
 * first foreign character; the text pair works on one byte per character and breaks its output
 * into lines.
 */
#include "foundation/images/Base64.h"

#include <QStringList>

#include <algorithm>

namespace tavelin {

namespace {

constexpr qsizetype lineLength = 76;

bool isInAlphabet(QChar character) {
    return character == u'+' || character == u'/' ||
           (character.unicode() < 0x80 && character.isLetterOrNumber());
}

} // namespace

QString Base64::EncodeByte(const QByteArray& data) {
    return QString::fromLatin1(data.toBase64());
}

QByteArray Base64::DecodeToByte(const QString& str) {
    // The padding sign ends the run too: "TWE=" is cut to "TWE", which Qt still decodes to the two
    // bytes of "Ma".
    const auto end = std::find_if_not(str.begin(), str.end(), &isInAlphabet);
    return QByteArray::fromBase64(QStringView(str.begin(), end).toLatin1());
}

QString Base64::Encode(const QString& str) {
    QByteArray bytes;
    bytes.reserve(str.size());
    for (const QChar character : str)
        bytes.append(char(character.cell()));

    const QString encoded = EncodeByte(bytes);
    QString lines;
    for (qsizetype start = 0; start < encoded.size(); start += lineLength) {
        lines += QStringView(encoded).mid(start, lineLength);
        // A full last line gets its feed as well: 76 characters give a line and a feed, 80 give a
        // line, a feed and 4 characters.
        if (start + lineLength <= encoded.size())
            lines += u'\n';
    }
    return lines;
}

QString Base64::Decode(const QString& str) {
    // Qt's decoder skips what is not in the alphabet.
    return QString::fromLatin1(QByteArray::fromBase64(str.toLatin1()));
}

QString Base64::StringReplaceAll(const QString& source, const QString& find,
                                 const QString& replacement) {
    // Splitting at an empty text yields empty parts at both ends. Skipping them puts the
    // replacement only between characters, so "ab" with "-" gives "a-b".
    return source.split(find, find.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts)
        .join(replacement);
}

} // namespace tavelin
