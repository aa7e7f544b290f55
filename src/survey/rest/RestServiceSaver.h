#pragma once

#include "runtime/core/Date.h"

#include <QByteArray>
#include <QVariant>

namespace tavelin {

/// The last good reply to each request of each member, in the encrypted table of saved values.
class RestServiceSaver {
public:
    /// The reply's bytes, a text's in UTF-8.
    static std::optional<QByteArray> load(const QString& endpoint, const QByteArray& body);
    /// True unless a reply was saved at or after `limit`.
    static bool isExpired(const QString& endpoint, const QByteArray& body, Date limit);
    /// When the stored reply was saved; none when there is none.
    static std::optional<Date> savedAt(const QString& endpoint, const QByteArray& body);
    /// `reply` is a text or bytes.
    static void save(const QString& endpoint, const QByteArray& body, const QVariant& reply);
};

} // namespace tavelin
