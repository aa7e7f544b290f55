#include "runtime/io/DiskSync.h"

#ifdef Q_OS_WIN

#include <io.h>
#include <sys/locking.h>

#include <cerrno>

namespace tavelin {

bool syncFile(QFile& file) {
    return file.flush() && ::_commit(file.handle()) == 0;
}

// NTFS journals a rename by itself.
void syncFolder(const QString&) {}

bool claimFile(QFile& file) {
    return ::_locking(file.handle(), _LK_NBLCK, 1) == 0 || errno != EACCES;
}

} // namespace tavelin

#endif
