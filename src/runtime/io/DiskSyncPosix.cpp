/*
 * Syncs files and folders with `fsync`, and claims files with a `flock` that does not wait.
 */
#include "runtime/io/DiskSync.h"

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tavelin {

bool syncFile(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

void syncFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

bool claimFile(QFile& file) {
    // Any other failure, such as a file system without locks, counts as claimed.
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace tavelin

#endif
