/*
 * Answers reads from two places: first the queue, which knows the values of this run, then the
 * read copy, which holds those of earlier runs. Saves go to the queue alone, so for an id saved in
 * this run the read copy can only be out of date and is not asked. `OpenDatabase` opens both and
 * takes the table's name while it is constructed, which is why the name must be set before.
 */
#include "foundation/storage/SavedDatas2.h"

#include "foundation/device/TimeTracer.h"
#include "foundation/storage/DeviceIdentifier.h"
#include "foundation/storage/SavedDataFiles.h"
#include "foundation/storage/SavedDataQueue.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace tavelin {

namespace {

struct CurrentTable {
    SavedDataTable table{SavedDatas2::tableBaseName};
};

const SavedDataTable& table() {
    return service<CurrentTable>().table;
}

// Repeats the identifier until it surely fills the key, then cuts it: `abc` for a key of 8 bytes
// would give `abcabcab`. Another identifier makes another key, which does not open the files
// written before.
QByteArray databaseKey() {
    const QByteArray identifier = DeviceIdentifier::DeviceUniqueId().toUtf8();
    return identifier.repeated(SqlConnection::keySize).first(SqlConnection::keySize);
}

struct OpenDatabase {
    OpenDatabase() {
        // Comes before `ensureWorkingCopy`, so that a working copy made from the read copy already
        // has the table.
        createTable();
        if (files.readsWorkingCopy()) {
            queue.keepInMemory("the read copy could not be brought up to date");
            return;
        }
        files.ensureWorkingCopy();
        queue.open(files.workingCopy(), key, table());
    }

    void createTable() {
        // The first of them fails in every run but the table's first.
        for (const SqlStatement& statement : table().creation())
            failureOf([&] { execute(statement); });
    }

    std::vector<SqlConnection::Row> execute(const SqlStatement& statement) {
        return required(reader, "The read copy").execute(statement);
    }

    // The members are built in this order, and it matters: `reader` needs `key` and `files`, and
    // `openReadCopy` settles what `readsWorkingCopy` tells the constructor's body.
    QByteArray key = databaseKey();
    SavedDataFiles files;
    std::optional<SqlConnection> reader = files.openReadCopy(key);
    SavedDataQueue queue;
};

// An id holds the member's sign-in id and a request's body, which must not reach the log.
QString traceName(const QString& id) {
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(8));
}

} // namespace

// The date is that of the call, not of the write, so time spent in the queue does not make a value
// look newer.
void SavedDatas2::save(const QString& id, const QVariant& value) {
    service<OpenDatabase>().queue.add({id, value, Date::now().time()}, table());
}

QVariant SavedDatas2::load(const QString& id, const std::optional<Date>& lastAcceptableDate) {
    const QString name = traceName(id);
    TimeTracer::tr("get " + name);
    auto& database = service<OpenDatabase>();

    if (const std::optional<SavedDataQueeItem> item = database.queue.newest(id)) {
        if (database.queue.isWaiting(id)) {
            TimeTracer::tr("founded " + name);
            return item->data;
        }
        // The date itself is already too old: with a limit of 1000, an item of 1001 is given and
        // one of 1000 is not.
        const bool fresh = !lastAcceptableDate || item->date > lastAcceptableDate->time();
        return fresh ? item->data : QVariant();
    }

    try {
        // The date is part of the query, so a row that is too old looks the same as a missing one.
        const auto rows = database.execute(table().selection(id, lastAcceptableDate));
        if (rows.empty())
            return {};
        TimeTracer::tr("founded on db " + name);
        return rows.front().front();
    } catch (const RuntimeError& error) {
        Log::debug("DB error : " + error.text());
        return {};
    }
}

std::optional<Date> SavedDatas2::savedAt(const QString& id) {
    auto& database = service<OpenDatabase>();
    // Takes the date from memory, where `newest` might have to read a large value from the disk.
    if (const std::optional<qint64> date = database.queue.savedAt(id))
        return Date(*date);
    try {
        const auto rows = database.execute(table().selection(id, {}));
        if (rows.empty())
            return std::nullopt;
        return Date(rows.front().at(1).toLongLong());
    } catch (const RuntimeError& error) {
        Log::debug("DB error : " + error.text());
        return std::nullopt;
    }
}

void SavedDatas2::setUp(bool checkTable) {
    auto& database = service<OpenDatabase>();
    if (checkTable)
        database.createTable();
}

void SavedDatas2::setTableName(const QString& title) {
    // SQL cannot bind a table's name as a parameter, so it is put into the statements as text and
    // its characters are limited here. An empty title passes and gives the base name.
    if (title.contains(QRegularExpression("[^A-Za-z0-9_]")))
        throw TextMessage("A table's title takes only Latin letters, digits and _");
    service<CurrentTable>().table = {tableBaseName + title};
    setUp();
}

} // namespace tavelin
