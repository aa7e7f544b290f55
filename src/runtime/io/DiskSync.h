#pragma once

#include <QFile>

namespace tavelin {

/// Returns once what was written to the open `file` is on the disk; false when it is not.
bool syncFile(QFile& file);

/// The same for the names in a folder, on the file systems that can do it.
void syncFolder(const QString& path);

/// Claims the open `file` until it is closed or the process ends, without writing anything. False
/// only when another process holds it.
bool claimFile(QFile& file);

} // namespace tavelin
