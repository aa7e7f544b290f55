#include "foundation/storage/SavedDataFiles.h"

#include "foundation/storage/StorageNotice.h"
#include "runtime/core/Date.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

namespace {

bool attempt(const std::function<void()>& step) {
    const FailedWrite failure = failedWriteOf(step);
    if (failure.isEmpty())
        return true;
    Log::debug("SavedData2 SetUp error : " + failure.reason);
    StorageNotice::writeFailed(failure);
    return false;
}

// A journal left beside the target would be played back into the copy.
void copyDatabase(const File& source, const File& target) {
    SqlConnection::journalOf(target).deleteFile();
    source.copyTo(target);
}

} // namespace

std::optional<SqlConnection> SavedDataFiles::openReadCopy(const QByteArray& key) {
    for (const bool firstTry : {true, false}) {
        // The read copy is then older than the working copy, which is whole.
        readsWorkingCopy_ = !attempt([&] { refreshReadCopy(key); }) && workingCopy().exists();
        try {
            return SqlConnection(readsWorkingCopy_ ? workingCopy() : readCopy(), key);
        } catch (const RuntimeError& error) {
            Log::debug("Error happend : " + error.text());
        }
        if (firstTry)
            attempt([&] { startOver(); });
    }
    return std::nullopt;
}

void SavedDataFiles::ensureWorkingCopy() const {
    if (!workingCopy().exists())
        attempt([&] { copyDatabase(readCopy(), workingCopy()); });
}

void SavedDataFiles::refreshReadCopy(const QByteArray& key) const {
    folder_.createDirectory();
    for (const char* earlierLayout : {"saves2", "updatedSaves"})
        folder_.resolvePath(earlierLayout).deleteFile();
    if (!workingCopy().exists())
        return;
    // The last run was killed in the middle of a write, which opening the file undoes.
    if (SqlConnection::journalOf(workingCopy()).exists())
        attempt([&] { const SqlConnection recovered(workingCopy(), key); });
    copyDatabase(workingCopy(), readCopy());
}

void SavedDataFiles::startOver() const {
    if (workingCopy().exists()) {
        const File lost = folder_.resolvePath("lostDB" + QString::number(Date::now().time()));
        workingCopy().moveTo(lost);
        if (const File journal = SqlConnection::journalOf(workingCopy()); journal.exists())
            journal.moveTo(SqlConnection::journalOf(lost));
    }
    readCopy().deleteFile();
}

} // namespace tavelin
