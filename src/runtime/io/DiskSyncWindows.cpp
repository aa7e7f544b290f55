#include "runtime/io/DiskSync.h"

#ifdef Q_OS_WIN

#include <io.h>

namespace tavelin {

bool syncFile(QFile& file) {
    return file.flush() && ::_commit(file.handle()) == 0;
}

// NTFS journals a rename by itself.
void syncFolder(const QString&) {}

} // namespace tavelin

#endif
