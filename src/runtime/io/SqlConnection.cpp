/*
 * Opens an encrypted SQLite file and runs statements on it, turning failures into exceptions. The
 * constructor creates, unlocks and tests the file; statements then go through execute, which
 * prepares, binds, steps and finalizes one of them and copies its rows out. transact brackets such
 * calls between begin and commit, and rolls back when one throws.
 */
#include "runtime/io/SqlConnection.h"

#include "runtime/core/Errors.h"
#include "runtime/io/FailedWrite.h"

#include <QFile>
#include <QStringDecoder>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <sqlite3.h>

namespace tavelin {

namespace {

// Belongs right after the call that gave `result`, since the message is that of the connection's
// latest call. SQLITE_ROW would count as a failure here.
void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // SQLite tells a full disk by its code, or by the system's code behind an I/O error.
    using Cause = FailedWrite::Cause;
    // The low byte of an extended code is its primary code: 778, a failed write, gives 10, which
    // is SQLITE_IOERR.
    const int primary = result & 0xff;
    const Cause cause = primary == SQLITE_FULL ? Cause::NoRoom
                        : primary == SQLITE_IOERR
                            ? FailedWrite::causeOfErrno(sqlite3_system_errno(database))
                            : Cause::Refused;
    throw StorageError(QString::fromUtf8(sqlite3_errmsg(database)), cause);
}

int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return sqlite3_bind_null(statement, index);
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QByteArray: {
        // Shared with `value`, which outlives the statement.
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(),
                                   SQLITE_STATIC);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        // `text` ends with this call, so SQLite has to take its own copy.
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    switch (type) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default: break;
    }
    // Read after the type, which a conversion could change, and before the byte count, which
    // belongs to the form last read.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
    const QByteArrayView bytes(data ? data : "", sqlite3_column_bytes(statement, index));
    if (type == SQLITE_BLOB)
        return bytes.toByteArray();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // An empty text stays distinct from NULL: a QString that is empty but not null.
    return bytes.isEmpty() ? QString("") : QString(decoder(bytes));
}

} // namespace

SqlConnection::SqlConnection(const File& file, const QByteArray& key)
    : database_(nullptr, &sqlite3_close) {
    if (key.size() != keySize)
        throw RuntimeError("A database key has 16 bytes");
    // Made here for its permissions, which the journal inherits.
    QFile(file.path())
        .open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE, a file that could not be made above fails to open here.
    const int result =
        sqlite3_open_v2(file.nativePath().toUtf8(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, since a failed open can also leave a handle to close.
    database_.reset(opened);
    check(opened, result);
    check(opened, sqlite3_key(opened, key.constData(), keySize));
    // Set before the first read, so that this too waits for another connection's write.
    check(opened, sqlite3_busy_timeout(opened, busyTimeout));
    // Has to come after the key and before the first page is read.
    execute({QStringLiteral("pragma cipher_page_size = %1").arg(pageSize)});
    // The key is not tried until a page is read.
    execute({"select count(*) from sqlite_master"});
}

std::vector<SqlConnection::Row> SqlConnection::execute(const SqlStatement& statement) {
    sqlite3* const database = database_.get();
    sqlite3_stmt* prepared = nullptr;
    check(database, sqlite3_prepare_v2(database, statement.text.toUtf8(), -1, &prepared, nullptr));
    // Finalizes also when a check below throws; a statement left open would keep sqlite3_close
    // from closing the database.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);

    for (auto each = statement.parameters.begin(); each != statement.parameters.end(); ++each) {
        // A name that the text does not use gives index 0, which SQLite refuses to bind, so a
        // stray parameter throws.
        const int index = sqlite3_bind_parameter_index(prepared, each.key().toUtf8());
        check(database, bind(prepared, index, each.value()));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index)
            row.append(column(prepared, index));
    }
    check(database, result);
    return rows;
}

void SqlConnection::transact(const std::vector<SqlStatement>& statements) {
    transact([&](SqlConnection& connection) {
        for (const SqlStatement& statement : statements)
            connection.execute(statement);
    });
}

qint64 SqlConnection::usedBytes() {
    const auto pragma = [this](const char* name) {
        return execute({QStringLiteral("pragma %1").arg(name)}).at(0).at(0).toLongLong();
    };
    // With 10 pages of which 3 are free, this is 7 * 1024 = 7168 bytes.
    return (pragma("page_count") - pragma("freelist_count")) * pageSize;
}

void SqlConnection::transact(const std::function<void(SqlConnection&)>& work) {
    // Takes the write lock at once, so the wait for another writer comes before `work` runs.
    // Outside the try, because a begin that fails, as in a nested call, leaves nothing of this
    // call to roll back.
    execute({"begin immediate"});
    try {
        work(*this);
        execute({"commit"});
    } catch (const RuntimeError&) {
        // Fails harmlessly after the errors that roll back by themselves.
        sqlite3_exec(database_.get(), "rollback", nullptr, nullptr, nullptr);
        // The rollback above bypasses execute, whose own exception would replace this one.
        throw;
    }
}

} // namespace tavelin
