/*
 * Passes writes and renames on to the real disk while counting the writes, and throws a disk-full
 * StorageError where a planned range of counts or a name prefix applies. A write that is to fail
 * at its rename leaves its file in notToRename_ for rename to find.
 */
#include "support/FaultyFileWrites.h"

#include "runtime/core/Services.h"

namespace tavelin {

namespace {

// Stays far enough below the int limit of about 2.1 billion that plan can add count_ to it.
constexpr int veryMany = 1'000'000'000;

StorageError diskFull(const File& file) {
    return StorageError("Cannot write " + file.path() + ": No space left on device",
                        FailedWrite::Cause::NoRoom);
}

} // namespace

FaultyFileWrites& FaultyFileWrites::install() {
    return provideService<FileWrites>(std::make_unique<FaultyFileWrites>());
}

void FaultyFileWrites::failOnce(int nth, Fault fault) {
    plan(nth, nth, fault);
}

void FaultyFileWrites::failFrom(int nth, Fault fault) {
    plan(nth, veryMany, fault);
}

void FaultyFileWrites::failFilesNamed(const QString& prefix) {
    heal();
    const std::scoped_lock lock(mutex_);
    failingPrefix_ = prefix;
}

void FaultyFileWrites::heal() {
    // Puts the range's end at the current count, which the next write already exceeds. plan locks
    // the mutex itself, so it must return before the lock below is taken.
    plan(0, 0, Fault::Refused);
    const std::scoped_lock lock(mutex_);
    failingPrefix_.clear();
}

int FaultyFileWrites::writeCount() const {
    const std::scoped_lock lock(mutex_);
    return count_;
}

void FaultyFileWrites::write(const File& file, const Content& content) {
    const std::scoped_lock lock(mutex_);
    ++count_;
    const bool failing = count_ >= firstFailing_ && count_ <= lastFailing_;
    if (!failing || fault_ == Fault::NotRenamed) {
        notToRename_ = failing ? std::optional(file) : std::nullopt;
        return disk_->write(file, content);
    }
    if (fault_ == Fault::CutOff) {
        QByteArray whole;
        for (const QByteArrayView piece : content)
            whole.append(piece);
        // An odd size rounds down, so 5 bytes leave 2.
        disk_->write(file, {whole.first(whole.size() / 2)});
    }
    throw diskFull(file);
}

void FaultyFileWrites::rename(const File& from, const File& to) {
    const std::scoped_lock lock(mutex_);
    if (notToRename_ == from || (!failingPrefix_.isEmpty() && to.name().startsWith(failingPrefix_)))
        throw diskFull(to);
    disk_->rename(from, to);
}

void FaultyFileWrites::plan(int first, int last, Fault fault) {
    const std::scoped_lock lock(mutex_);
    // Relative numbers become absolute: after 5 writes, failOnce(2) sets both bounds to 7, so the
    // sixth write passes and the seventh fails.
    firstFailing_ = count_ + first;
    lastFailing_ = count_ + last;
    fault_ = fault;
}

} // namespace tavelin
