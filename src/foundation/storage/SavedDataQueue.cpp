#include "foundation/storage/SavedDataQueue.h"

#include "foundation/storage/StorageNotice.h"
#include "runtime/core/Log.h"

#include <QCryptographicHash>

#include <algorithm>

namespace tavelin {

void SavedDataQueue::open(const File& workingCopy, const QByteArray& key,
                          const SavedDataTable& table) {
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

void SavedDataQueue::keepInMemory(const QString& why) {
    openFailed_ = true;
    Log::warning("Offline copies are not kept in this run: " + why);
}

void SavedDataQueue::add(const SavedDataQueeItem& item, const SavedDataTable& table) {
    newest_.insert(digestOf(item.id), kept(item));
    std::erase_if(waiting_, [&](const Write& write) { return write.id == item.id; });
    waiting_.push_back({++lastNumber_, item.id, table.replacement(item)});
    leftOver_->soon();
    writeNext();
}

std::optional<SavedDataQueeItem> SavedDataQueue::newest(const QString& id) const {
    const auto found = newest_.find(digestOf(id));
    if (found == newest_.end())
        return std::nullopt;
    const QVariant data =
        found->isUtf8Text ? QVariant(QString::fromUtf8(found->data.toByteArray())) : found->data;
    return SavedDataQueeItem{.data = data, .date = found->date};
}

bool SavedDataQueue::isWaiting(const QString& id) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Write& write) { return write.id == id; });
}

SavedDataQueue::Kept SavedDataQueue::kept(const SavedDataQueeItem& item) {
    if (item.data.typeId() == QMetaType::QString) {
        const QString text = item.data.toString();
        if (!text.isEmpty() && text.isValidUtf16()) {
            QByteArray bytes = text.toUtf8();
            bytes.squeeze();
            return {.data = bytes, .date = item.date, .isUtf8Text = true};
        }
    }
    return {.data = item.data, .date = item.date};
}

QByteArray SavedDataQueue::digestOf(const QString& id) {
    const QByteArrayView units(reinterpret_cast<const char*>(id.utf16()), id.size() * 2);
    return QCryptographicHash::hash(units, QCryptographicHash::Sha256);
}

void SavedDataQueue::writeNext() {
    if (!open_ || writing_ || waiting_.empty())
        return;
    writing_ = true;
    const auto written = [this, number = waiting_.front().number](const FailedWrite& failure) {
        writing_ = false;
        if (!failure.isEmpty()) {
            StorageNotice::writeFailed(failure);
            return Log::warning("An offline copy was not written: " + failure.reason);
        }
        // Not simply the first: a newer value of its id may have taken it out meanwhile.
        std::erase_if(waiting_, [&](const Write& write) { return write.number == number; });
        writeNext();
    };
    connection_.transact(waiting_.front().statements, {this, written});
}

void SavedDataQueue::drain() {
    if (openFailed_ || waiting_.empty())
        return;
    // One transaction, so that the whole download costs one sync. It goes after the write under
    // way, whose item it may write again.
    std::vector<SqlStatement> statements;
    for (const Write& write : waiting_)
        statements.insert(statements.end(), write.statements.begin(), write.statements.end());
    if (const FailedWrite failure = connection_.transactNow(std::move(statements));
        !failure.isEmpty()) {
        leftOver_->soon();
        StorageNotice::writeFailed(failure);
        return Log::warning("The offline copies were not written: " + failure.reason);
    }
    waiting_.clear();
}

} // namespace tavelin
