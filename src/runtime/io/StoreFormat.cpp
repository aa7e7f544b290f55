#include "runtime/io/StoreFormat.h"

#include "runtime/core/Errors.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringEncoder>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace tavelin {

namespace {

constexpr QByteArrayView signature = "TVSTORE1";
constexpr qsizetype checksumSize = sizeof(quint32);
constexpr qsizetype shortestLongText = 4096;
constexpr auto streamVersion = QDataStream::Qt_6_4;

/// Key and byte count of each text that follows the index.
using LongTexts = QList<std::pair<QString, qint64>>;

quint32 extendChecksum(quint32 checksum, QByteArrayView bytes) {
    return crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Long texts are mostly JSON, which UTF-8 halves, and the disk is what a save waits for. None when
// UTF-8 would not bring the text back: it has lone surrogates, or begins like a byte-order mark.
std::optional<QByteArray> asLongText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() < shortestLongText || text.front() == QChar::ByteOrderMark ||
        text.back().isHighSurrogate())
        return std::nullopt;
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

template <class Container>
bool canHoldAll(const Container& values) {
    return std::all_of(values.begin(), values.end(), &StoreFormat::canHold);
}

} // namespace

bool StoreFormat::canHold(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return true;
    case QMetaType::QVariantList: return canHoldAll(value.toList());
    case QMetaType::QVariantMap: return canHoldAll(value.toMap());
    case QMetaType::QVariantHash: return canHoldAll(value.toHash());
    default:
        return value.typeId() < QMetaType::User &&
               value.metaType().hasRegisteredDataStreamOperators();
    }
}

QByteArrayList StoreFormat::encode(const QVariantMap& entries) {
    QVariantMap others;
    LongTexts longTexts;
    QByteArrayList pieces;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (std::optional<QByteArray> bytes = asLongText(entry.value())) {
            longTexts.emplace_back(entry.key(), bytes->size());
            pieces.append(std::move(*bytes));
        } else {
            others.insert(entry.key(), entry.value());
        }
    }

    QByteArray index = signature.toByteArray();
    QDataStream stream(&index, QIODevice::Append);
    stream.setVersion(streamVersion);
    stream << others << longTexts;
    if (stream.status() != QDataStream::Ok)
        throw RuntimeError("A store's values cannot be encoded");
    pieces.prepend(index);

    quint32 checksum = 0;
    for (const QByteArray& piece : pieces)
        checksum = extendChecksum(checksum, piece);
    pieces.append(QByteArray(checksumSize, '\0'));
    qToBigEndian(checksum, pieces.back().data());
    return pieces;
}

QVariantMap StoreFormat::decode(const QByteArray& content) {
    if (content.size() < signature.size() + checksumSize || !content.startsWith(signature))
        throw RuntimeError("it is not a store file");
    const QByteArrayView body = QByteArrayView(content).chopped(checksumSize);
    if (extendChecksum(0, body) != qFromBigEndian<quint32>(body.end()))
        throw RuntimeError("its checksum does not match");

    QVariantMap entries;
    LongTexts longTexts;
    QDataStream stream(content);
    stream.setVersion(streamVersion);
    stream.skipRawData(signature.size());
    stream >> entries >> longTexts;
    if (stream.status() != QDataStream::Ok)
        throw RuntimeError("its values cannot be read");

    qint64 position = stream.device()->pos();
    for (const auto& [key, size] : longTexts) {
        if (size < 0 || size > body.size() - position)
            throw RuntimeError("a text runs past its end");
        entries.insert(key, QString::fromUtf8(body.sliced(position, size)));
        position += size;
    }
    return entries;
}

} // namespace tavelin
