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

constexpr QByteArrayView signature = "TVSTORE2";
/// Of the files that name no store.
constexpr QByteArrayView earlierSignature = "TVSTORE1";
constexpr qsizetype checksumSize = sizeof(quint32);
constexpr qsizetype shortestLongText = 4096;
constexpr int deepestNesting = 64;
constexpr auto streamVersion = QDataStream::Qt_6_4;

/// Key and byte count of each text that follows the index.
using LongTexts = QList<std::pair<QString, qint64>>;

quint32 extendChecksum(quint32 checksum, QByteArrayView bytes) {
    return crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// A store may keep the bytes for long, so room to grow is given back.
void trim(QByteArray& bytes) {
    if (bytes.capacity() > bytes.size() + bytes.size() / 16)
        bytes.squeeze();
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
    // Made to measure, since the store may keep the bytes for long and trimming them is a copy.
    // Three bytes a unit from U+0800 on, which leaves a byte for each unit of a surrogate pair.
    qsizetype most = text.size();
    for (const QChar unit : text)
        most += (unit.unicode() >= 0x80) + (unit.unicode() >= 0x800);
    QByteArray bytes(most, Qt::Uninitialized);
    QStringEncoder encoder(QStringEncoder::Utf8);
    const char* const end = encoder.appendToBuffer(bytes.data(), text);
    if (encoder.hasError())
        return std::nullopt;
    bytes.truncate(end - bytes.constData());
    return bytes;
}

bool isPlain(int type) {
    constexpr int plainTypes[] = {QMetaType::Nullptr,  QMetaType::Bool,     QMetaType::Int,
                                  QMetaType::UInt,     QMetaType::LongLong, QMetaType::ULongLong,
                                  QMetaType::Double,   QMetaType::QString,  QMetaType::QByteArray,
                                  QMetaType::QDateTime};
    return std::find(std::begin(plainTypes), std::end(plainTypes), type) != std::end(plainTypes);
}

bool fits(const QVariant& value, int depth) {
    const auto allFit = [depth](const auto& values) {
        return depth < deepestNesting &&
               std::all_of(values.begin(), values.end(),
                           [depth](const QVariant& each) { return fits(each, depth + 1); });
    };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QStringList: return true;
    case QMetaType::QVariantList: return allFit(value.toList());
    case QMetaType::QVariantMap: return allFit(value.toMap());
    default: return isPlain(value.typeId());
    }
}

/// Reads what QDataStream wrote. Its own reading believes every count and type in a file, and a
/// wrong one would exhaust the memory or the stack.
class IndexReader {
public:
    explicit IndexReader(QDataStream& stream) : stream_(stream) {}

    template <class T>
    T read() {
        T value{};
        stream_ >> value;
        check(stream_.status() == QDataStream::Ok);
        return value;
    }

    template <class Read>
    auto readList(Read readOne) {
        QList<decltype(readOne())> list;
        for (auto count = read<quint32>(); count > 0; --count)
            list.append(readOne());
        return list;
    }

    QVariantMap readMap(int depth) {
        QVariantMap map;
        for (auto count = read<quint32>(); count > 0; --count) {
            const auto key = read<QString>();
            map.insert(key, readValue(depth));
        }
        return map;
    }

private:
    static void check(bool isSound) {
        if (!isSound)
            throw RuntimeError("its values cannot be read");
    }

    QVariant readValue(int depth) {
        const auto type = read<qint32>();
        read<qint8>(); // Whether it is null, which the value tells as well.
        switch (type) {
        case QMetaType::UnknownType: return {};
        case QMetaType::QStringList: return readList([this] { return read<QString>(); });
        case QMetaType::QVariantList:
            check(depth < deepestNesting);
            return readList([&] { return readValue(depth + 1); });
        case QMetaType::QVariantMap: check(depth < deepestNesting); return readMap(depth + 1);
        default: break;
        }
        check(isPlain(type));
        QVariant value{QMetaType(type)};
        check(value.metaType().load(stream_, value.data()) && stream_.status() == QDataStream::Ok);
        return value;
    }

    QDataStream& stream_;
};

} // namespace

QVariant StoreContent::value(const QString& key) const {
    if (const auto found = longTexts.find(key); found != longTexts.end())
        return QString::fromUtf8(*found);
    return values.value(key);
}

QStringList StoreContent::keys() const {
    QStringList all = values.keys() + longTexts.keys();
    all.sort();
    return all;
}

bool StoreContent::insert(const QString& key, const QVariant& value) {
    if (std::optional<QByteArray> bytes = asLongText(value))
        return insertLongText(key, std::move(*bytes));
    longTexts.remove(key);
    values.insert(key, value);
    return true;
}

bool StoreContent::insertText(const QString& key, QByteArray utf8) {
    // Fewer bytes may hold fewer units than a long text has, and a mark in front would be lost.
    if (utf8.size() < 3 * shortestLongText || utf8.startsWith("\xEF\xBB\xBF"))
        return insert(key, QString::fromUtf8(utf8));
    trim(utf8);
    return insertLongText(key, std::move(utf8));
}

bool StoreContent::insertLongText(const QString& key, QByteArray utf8) {
    const auto held = longTexts.find(key);
    if (held != longTexts.end() && *held == utf8)
        return false;
    values.remove(key);
    longTexts.insert(key, std::move(utf8));
    return true;
}

bool StoreContent::remove(const QString& key) {
    return values.remove(key) + longTexts.remove(key) > 0;
}

bool StoreFormat::canHold(const QVariant& value) {
    return fits(value, 0);
}

QByteArrayList StoreFormat::encode(const StoreContent& content, const QString& storeName) {
    LongTexts longTexts;
    QByteArrayList pieces;
    for (auto text = content.longTexts.begin(); text != content.longTexts.end(); ++text) {
        longTexts.emplace_back(text.key(), text->size());
        pieces.append(*text);
    }

    QByteArray index = signature.toByteArray();
    QDataStream stream(&index, QIODevice::Append);
    stream.setVersion(streamVersion);
    stream << storeName << content.values << longTexts;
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

StoreFile StoreFormat::decode(const QByteArray& bytes) {
    static_assert(signature.size() == earlierSignature.size());
    const bool namesItsStore = bytes.startsWith(signature);
    if (bytes.size() < signature.size() + checksumSize ||
        !(namesItsStore || bytes.startsWith(earlierSignature)))
        throw RuntimeError("it is not a store file");
    const QByteArrayView body = QByteArrayView(bytes).chopped(checksumSize);
    if (extendChecksum(0, body) != qFromBigEndian<quint32>(body.end()))
        throw RuntimeError("its checksum does not match");

    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    stream.skipRawData(signature.size());
    IndexReader index(stream);
    StoreFile file;
    if (namesItsStore)
        file.storeName = index.read<QString>();
    StoreContent& content = file.content;
    content.values = index.readMap(0);
    const LongTexts longTexts = index.readList([&] { return index.read<LongTexts::value_type>(); });

    qint64 position = stream.device()->pos();
    for (const auto& [key, size] : longTexts) {
        if (size < 0 || size > body.size() - position)
            throw RuntimeError("a text runs past its end");
        // Bytes that are not UTF-8 read as the same text every time, and are written back
        // unchanged.
        content.values.remove(key);
        content.longTexts.insert(key, body.sliced(position, size).toByteArray());
        position += size;
    }
    return file;
}

} // namespace tavelin
