#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>

namespace tavelin {

/// Reads a whole video as soon as the storage permission is held, which may be at once. `done` gets
/// null when the file is missing or unreadable. A relative path lies in the application folder.
void readVideoFile(const QString& path, const Callback<const QByteArray&>& done);

} // namespace tavelin
