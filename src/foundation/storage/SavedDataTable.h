#pragma once

#include "runtime/core/Date.h"
#include "runtime/io/SqlConnection.h"

namespace tavelin {

struct SavedDataQueeItem {
    QString id;
    QVariant data;
    /// Milliseconds since the Unix epoch.
    qint64 date = 0;
};

/// The SQL of SavedDatas2.
struct SavedDataTable {
    /// Goes into the statements as it stands.
    QString name;

    std::vector<SqlStatement> creation() const;
    std::vector<SqlStatement> replacement(const SavedDataQueeItem& item) const;
    SqlStatement selection(const QString& id, const std::optional<Date>& oldest) const;
    /// Gives up the values written longest ago until the file's data takes at most `mostBytes`;
    /// the newest row stays, whatever it takes. Within the caller's transaction.
    void keepWithin(SqlConnection& connection, qint64 mostBytes) const;
};

} // namespace tavelin
