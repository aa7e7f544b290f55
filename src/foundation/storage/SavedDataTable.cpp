#include "foundation/storage/SavedDataTable.h"

namespace tavelin {

std::vector<SqlStatement> SavedDataTable::creation() const {
    return {{QStringLiteral("create table %1 (ID VARCHAR(1) , VALUE BLOB , DATE INT) ").arg(name)},
            {QStringLiteral("create index if not EXISTS %1_indexes on %1 (ID);").arg(name)}};
}

std::vector<SqlStatement> SavedDataTable::replacement(const SavedDataQueeItem& item) const {
    return {{QStringLiteral("delete from %1 where ID == @ID").arg(name), {{"@ID", item.id}}},
            {QStringLiteral("insert into %1  values( @ID , @VALUE , %2 )").arg(name).arg(item.date),
             {{"@ID", item.id}, {"@VALUE", item.data}}}};
}

SqlStatement SavedDataTable::selection(const QString& id, const std::optional<Date>& oldest) const {
    QString text = QStringLiteral("select VALUE,DATE from %1 where ID == @ID").arg(name);
    if (oldest)
        text += " and DATE >= " + QString::number(oldest->time());
    return {text, {{"@ID", id}}};
}

void SavedDataTable::keepWithin(SqlConnection& connection, qint64 mostBytes) const {
    // A write deletes its id's row and inserts a new one, whose rowid is then the largest: the
    // order of the rowids is the order of writing, and reading it takes no value off the disk.
    const SqlStatement ends{QStringLiteral("select min(rowid), max(rowid) from %1").arg(name)};
    while (connection.usedBytes() > mostBytes) {
        const SqlConnection::Row rows = connection.execute(ends).at(0);
        if (!rows.at(0).isValid() || rows.at(0) == rows.at(1))
            return;
        connection.execute({QStringLiteral("delete from %1 where rowid == @ROW").arg(name),
                            {{"@ROW", rows.at(0)}}});
    }
}

} // namespace tavelin
