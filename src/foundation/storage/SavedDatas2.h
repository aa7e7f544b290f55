#pragma once

#include "runtime/core/Date.h"

#include <QVariant>

namespace tavelin {

/// An encrypted table of texts and bytes under text ids, each stamped with its time of saving.
/// Reads answer at once, but for a large value of this run, which is read back from the working
/// copy once written and may wait for a write under way; writes never block, and what is still
/// queued at exit is written then. The table keeps within `SavedDataLimits::mostBytes` by giving
/// up the values written longest ago. No failure reaches the caller: the table holds copies that
/// can be fetched again.
class SavedDatas2 {
public:
    static constexpr const char* tableBaseName = "SAVED_DATA";

    /// `value` is a QString or a QByteArray, and comes back as the same; `load` sees it at once.
    static void save(const QString& id, const QVariant& value);
    /// The newest value; invalid when there is none, or when it is older than the date. A value
    /// whose write is still queued is never too old.
    static QVariant load(const QString& id, const std::optional<Date>& lastAcceptableDate = {});
    static QVariant loadIfNewer(const QString& id, const std::optional<Date>& lastDate = {}) {
        return load(id, lastDate);
    }
    /// When the newest value was saved; none when there is none.
    static std::optional<Date> savedAt(const QString& id);

    /// Every operation runs this first.
    static void setUp(bool checkTable = false);
    /// Must come before any other operation. Raises a TextMessage unless `title` consists of Latin
    /// letters, digits and "_".
    static void setTableName(const QString& title = {});
};

} // namespace tavelin
