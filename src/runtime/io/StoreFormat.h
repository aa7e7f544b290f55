#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QVariantMap>

#include <optional>

namespace tavelin {

/// What a KeyValueStore holds. A long text is kept as the UTF-8 bytes that its file holds, which
/// for JSON take half the memory of the text and need no encoding at each write.
struct StoreContent {
    QVariantMap values;
    /// By key; `values` has none of these keys.
    QMap<QString, QByteArray> longTexts;

    bool isEmpty() const { return values.isEmpty() && longTexts.isEmpty(); }
    bool contains(const QString& key) const {
        return values.contains(key) || longTexts.contains(key);
    }
    /// Invalid when there is none.
    QVariant value(const QString& key) const;
    QStringList keys() const;
    /// True when that changed what it holds.
    bool insert(const QString& key, const QVariant& value);
    /// The same for the text that `utf8` holds; a long one is not decoded on the way.
    bool insertText(const QString& key, QByteArray utf8);
    bool remove(const QString& key);

private:
    bool insertLongText(const QString& key, QByteArray utf8);
};

/// A store file as it was read.
struct StoreFile {
    /// The store that it names; none in a file of an earlier version.
    std::optional<QString> storeName;
    StoreContent content;
};

/// The file of a KeyValueStore, as docs/storage.md describes it. Each file names its store inside
/// the bytes that its checksum covers, so that a whole file under another store's name is known.
class StoreFormat {
public:
    static bool canHold(const QVariant& value);

    /// The file's content in pieces, so that a long text is not copied once more to join them.
    static QByteArrayList encode(const StoreContent& content, const QString& storeName);
    /// Raises a RuntimeError with the reason when `bytes` are not a whole, unchanged file.
    static StoreFile decode(const QByteArray& bytes);
};

} // namespace tavelin
