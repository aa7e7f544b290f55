/*
 * Holds what a run saves in `newest_`, the newest value of each id, and in `waiting_`, the writes
 * that have yet to reach the working copy. `add` fills both and calls `writeNext`, which sends the
 * front write and is called again when that one succeeds; `drain` sends all that is left in one
 * transaction. `written` then drops the large values from memory, and `newest` reads those back
 * through a second connection. Until `open` has succeeded, `writeNext` sends nothing and the
 * values are served from memory.
 */
#include "foundation/storage/SavedDataQueue.h"

#include "foundation/storage/StorageNotice.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

#include <QCryptographicHash>

#include <algorithm>

namespace tavelin {

void SavedDataQueue::open(const File& workingCopy, const QByteArray& key,
                          const SavedDataTable& table) {
    workingCopy_ = workingCopy;
    key_ = key;
    table_ = table;
    const auto opened = [this](const FailedWrite& failure) {
        open_ = failure.isEmpty();
        openFailed_ = !open_;
        if (!open_)
            Log::warning("Offline copies are not kept in this run: " + failure.reason);
        writeNext();
    };
    connection_.open(workingCopy, key, {this, opened});
    // A working copy from an earlier run lacks a table whose name is new.
    connection_.transact(table.creation(), nullptr);
}

// `open_` stays false and `openFailed_` is set, so both `writeNext` and `drain` return at once.
// Each id saved then counts as waiting for the whole run.
void SavedDataQueue::keepInMemory(const QString& why) {
    openFailed_ = true;
    Log::warning("Offline copies are not kept in this run: " + why);
}

void SavedDataQueue::add(const SavedDataQueeItem& item, const SavedDataTable& table) {
    Kept value = kept(item);
    // The number ties a value to its write. Saving A, B and A again gives 1, 2 and 3: `waiting_`
    // keeps 2 and 3, and a late report for 1 no longer matches the value of A.
    value.number = ++lastNumber_;
    newest_.insert(digestOf(item.id), value);
    // This may take out the very write under way, which does no harm: `writeNext` gave the
    // connection a copy of the statements.
    std::erase_if(waiting_, [&](const Write& write) { return write.id == item.id; });
    waiting_.push_back({lastNumber_, item.id, table.replacement(item)});
    leftOver_->soon();
    writeNext();
}

std::optional<SavedDataQueeItem> SavedDataQueue::newest(const QString& id) const {
    const auto found = newest_.find(digestOf(id));
    if (found == newest_.end())
        return std::nullopt;
    // When the row cannot be read, the item still comes back, with invalid data, so that the
    // caller does not take the id for one not saved in this run.
    if (found->onDisk)
        return SavedDataQueeItem{.data = readWritten(id), .date = found->date};
    const QVariant data =
        found->isUtf8Text ? QVariant(QString::fromUtf8(found->data.toByteArray())) : found->data;
    return SavedDataQueeItem{.data = data, .date = found->date};
}

std::optional<qint64> SavedDataQueue::savedAt(const QString& id) const {
    const auto found = newest_.find(digestOf(id));
    return found == newest_.end() ? std::nullopt : std::optional(found->date);
}

bool SavedDataQueue::isWaiting(const QString& id) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Write& write) { return write.id == id; });
}

SavedDataQueue::Kept SavedDataQueue::kept(const SavedDataQueeItem& item) {
    if (item.data.typeId() == QMetaType::QString) {
        const QString text = item.data.toString();
        // A lone surrogate would not survive the way through UTF-8, so such a text stays a
        // QString, as does an empty one. A thousand Latin letters take 1000 bytes here instead of
        // 2000.
        if (!text.isEmpty() && text.isValidUtf16()) {
            QByteArray bytes = text.toUtf8();
            bytes.squeeze();
            return {.data = bytes, .date = item.date, .isUtf8Text = true};
        }
    }
    return {.data = item.data, .date = item.date};
}

// Hashes the UTF-16 units as they lie, two bytes each, so no converted copy of a long id is made
// and the key takes 32 bytes whatever the id's length.
QByteArray SavedDataQueue::digestOf(const QString& id) {
    const QByteArrayView units(reinterpret_cast<const char*>(id.utf16()), id.size() * 2);
    return QCryptographicHash::hash(units, QCryptographicHash::Sha256);
}

QVariant SavedDataQueue::readWritten(const QString& id) const {
    try {
        // Opened at the first need and then kept. `workingCopy_` is set by then, since only a
        // successful write marks a value as `onDisk`.
        if (!reader_)
            reader_.emplace(*workingCopy_, key_);
        const auto rows = reader_->execute(table_.selection(id, {}));
        if (!rows.empty())
            return rows.front().front();
        // Given up to keep the table within its bound.
    } catch (const RuntimeError& error) {
        Log::warning("An offline copy could not be read back: " + error.text());
    }
    return {};
}

// The work carries its own copies of the statements, the table and the limit, and so does not
// touch the queue's members when it runs.
AsyncSqlConnection::Work SavedDataQueue::writing(std::vector<SqlStatement> statements) const {
    return [statements = std::move(statements), table = table_,
            mostBytes = service<SavedDataLimits>().mostBytes](SqlConnection& connection) {
        for (const SqlStatement& statement : statements) {
            // Room is made before a value goes in, so that the pages it frees take the value and
            // the file grows no larger than the bound, however many values a transaction writes.
            if (const auto value = statement.parameters.constFind("@VALUE");
                value != statement.parameters.cend()) {
                // For a text this counts UTF-16 units, an estimate of what it takes on the disk.
                // With a bound of 64 MiB, a value of 1 MiB first brings the data down to 63 MiB.
                const qint64 bytes = value->typeId() == QMetaType::QString
                                         ? value->toString().size()
                                         : value->toByteArray().size();
                table.keepWithin(connection, mostBytes - bytes);
            }
            connection.execute(statement);
        }
        // Measures again once the values are in, as the sizes above leave out the rows' own
        // overhead, the index and the longer UTF-8 of non-Latin text.
        table.keepWithin(connection, mostBytes);
    };
}

void SavedDataQueue::written(const std::vector<quint64>& numbers) {
    const qsizetype heldInMemory = service<SavedDataLimits>().heldInMemory;
    for (Kept& value : newest_) {
        // A newer value of its id may have taken its place meanwhile.
        if (value.onDisk ||
            std::find(numbers.begin(), numbers.end(), value.number) == numbers.end())
            continue;
        const qsizetype size = value.data.typeId() == QMetaType::QString
                                   ? value.data.toString().size() * 2
                                   : value.data.toByteArray().size();
        // With the default limit of 65536, a value of 70000 bytes is dropped and one of exactly
        // 65536 stays. The date is kept, so `savedAt` needs no read from the disk.
        if (size > heldInMemory)
            value = {.date = value.date, .number = value.number, .onDisk = true};
    }
}

void SavedDataQueue::writeNext() {
    if (!open_ || writing_ || waiting_.empty())
        return;
    writing_ = true;
    // The write stays in `waiting_` until it has succeeded, so `isWaiting` holds for it meanwhile.
    // After a failure the chain stops here with the write still queued, for the next `add` or
    // `drain`.
    const auto written = [this, number = waiting_.front().number](const FailedWrite& failure) {
        writing_ = false;
        if (!failure.isEmpty()) {
            StorageNotice::writeFailed(failure);
            return Log::warning("An offline copy was not written: " + failure.reason);
        }
        // Not simply the first: a newer value of its id may have taken it out meanwhile.
        std::erase_if(waiting_, [&](const Write& write) { return write.number == number; });
        this->written({number});
        writeNext();
    };
    connection_.transact(writing(waiting_.front().statements), {this, written});
}

void SavedDataQueue::drain() {
    // Asks for `openFailed_` and not for `open_`, so that values are also sent while the answer to
    // the opening is still to come.
    if (openFailed_ || waiting_.empty())
        return;
    // One transaction, so that the whole download costs one sync. It goes after the write under
    // way, whose item it may write again.
    std::vector<SqlStatement> statements;
    std::vector<quint64> numbers;
    for (const Write& write : waiting_) {
        statements.insert(statements.end(), write.statements.begin(), write.statements.end());
        numbers.push_back(write.number);
    }
    if (const FailedWrite failure = connection_.transactNow(writing(std::move(statements)));
        !failure.isEmpty()) {
        // `waiting_` is left as it was, so the next attempt sends the same writes again.
        leftOver_->soon();
        StorageNotice::writeFailed(failure);
        return Log::warning("The offline copies were not written: " + failure.reason);
    }
    waiting_.clear();
    written(numbers);
}

} // namespace tavelin
