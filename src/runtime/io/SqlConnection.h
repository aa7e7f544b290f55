#pragma once

#include "runtime/io/File.h"

#include <QVariant>

#include <functional>

struct sqlite3;

namespace tavelin {

struct SqlStatement {
    QString text;
    /// By name, such as "@ID": texts, bytes, numbers, or invalid for NULL.
    QVariantMap parameters;
};

/// A synchronous connection to a page-encrypted database, for one thread at a time. Every failure
/// is a RuntimeError.
class SqlConnection {
public:
    static constexpr qsizetype keySize = 16;
    static constexpr int pageSize = 1024;
    /// Milliseconds; a commit takes far less.
    static constexpr int busyTimeout = 5000;
    using Row = QVariantList;

    /// Makes the file when it is missing, for the owner only, and undoes a transaction that a
    /// killed run left unfinished. Fails on a damaged file and on one under another key. While
    /// another connection writes to the file, a statement waits for it up to `busyTimeout`.
    SqlConnection(const File& file, const QByteArray& key);

    /// Runs the first statement of the text. Texts come back as texts and bytes as bytes.
    std::vector<Row> execute(const SqlStatement& statement);
    /// All of them, or none; on the disk when it returns.
    void transact(const std::vector<SqlStatement>& statements);
    /// All that `work` runs on the connection, or none of it; on the disk when it returns.
    void transact(const std::function<void(SqlConnection&)>& work);
    /// What the file's pages that hold data take; the file may be larger by the free pages, which
    /// later writes fill first.
    qint64 usedBytes();

    /// Where a database keeps what undoes its unfinished transaction. While that file exists, the
    /// database alone is not whole.
    static File journalOf(const File& file) { return File(file.path() + "-journal"); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace tavelin
