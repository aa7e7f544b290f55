#include "foundation/storage/SavedDataQueue.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"

#include <algorithm>

namespace tavelin {

void SavedDataQueue::open(const File& workingCopy, const QByteArray& key,
                          const SavedDataTable& table) {
    const auto opened = [this](const QString& failure) {
        open_ = failure.isEmpty();
        if (!open_)
            Log::warning("Offline copies are not kept in this run: " + failure);
        writeNext();
    };
    connection_.open(workingCopy, key, {this, opened});
    // A working copy from an earlier run lacks a table whose name is new.
    connection_.transact(table.creation(), nullptr);
    // Below the usual priority: other listeners may still save.
    service<Application>().addEventListener(Application::EXITING, this, &SavedDataQueue::drain, -1);
}

void SavedDataQueue::add(const SavedDataQueeItem& item, const SavedDataTable& table) {
    newest_.insert(item.id, item);
    std::erase_if(waiting_, [&](const Write& write) { return write.id == item.id; });
    waiting_.push_back({++lastNumber_, item.id, table.replacement(item)});
    writeNext();
}

const SavedDataQueeItem* SavedDataQueue::newest(const QString& id) const {
    const auto found = newest_.find(id);
    return found == newest_.end() ? nullptr : &*found;
}

bool SavedDataQueue::isWaiting(const QString& id) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Write& write) { return write.id == id; });
}

void SavedDataQueue::writeNext() {
    if (!open_ || writing_ || waiting_.empty())
        return;
    writing_ = true;
    const auto written = [this, number = waiting_.front().number](const QString& failure) {
        writing_ = false;
        if (!failure.isEmpty())
            return Log::warning("An offline copy was not written: " + failure);
        // Not simply the first: a newer value of its id may have taken it out meanwhile.
        std::erase_if(waiting_, [&](const Write& write) { return write.number == number; });
        writeNext();
    };
    connection_.transact(waiting_.front().statements, {this, written});
}

void SavedDataQueue::drain() {
    for (const Write& write : waiting_)
        connection_.transact(write.statements, nullptr);
    connection_.waitUntilIdle();
}

} // namespace tavelin
