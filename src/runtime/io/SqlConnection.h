#pragma once

#include "runtime/io/File.h"

#include <QVariant>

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
    using Row = QVariantList;

    /// Makes the file when it is missing, for the owner only, and undoes a transaction that a
    /// killed run left unfinished. Fails on a damaged file and on one under another key.
    SqlConnection(const File& file, const QByteArray& key);

    /// Runs the first statement of the text. Texts come back as texts and bytes as bytes.
    std::vector<Row> execute(const SqlStatement& statement);
    /// All of them, or none; on the disk when it returns.
    void transact(const std::vector<SqlStatement>& statements);

    /// Where a database keeps what undoes its unfinished transaction. While that file exists, the
    /// database alone is not whole.
    static File journalOf(const File& file) { return File(file.path() + "-journal"); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace tavelin
