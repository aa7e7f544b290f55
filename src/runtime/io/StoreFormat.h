#pragma once

#include <QByteArrayList>
#include <QVariantMap>

namespace tavelin {

/// The file of a KeyValueStore, as docs/storage.md describes it.
class StoreFormat {
public:
    static bool canHold(const QVariant& value);

    /// The file's content in pieces, so that a long text is not copied once more to join them.
    static QByteArrayList encode(const QVariantMap& entries);
    /// Raises a RuntimeError with the reason when `content` is not a whole, unchanged file.
    static QVariantMap decode(const QByteArray& content);
};

} // namespace tavelin
