#pragma once

#include <QtGlobal>

namespace tavelin {

/// The most bytes that the device takes of a reply of each kind, as it is unpacked. A tablet has
/// two to four GB, and a reply is held several times over on its way into records and the store;
/// a reply past its limit is no reply, and the stored one stays.
struct ReplyLimits {
    /// Lists and forms: JSON, which becomes records several times its size.
    static constexpr qint64 records = qint64(8) << 20;
    /// A map or a question's file, stored as it came.
    static constexpr qint64 files = qint64(16) << 20;
};

} // namespace tavelin
