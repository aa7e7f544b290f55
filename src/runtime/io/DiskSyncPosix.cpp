#include "runtime/io/DiskSync.h"

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <unistd.h>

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

} // namespace tavelin

#endif
