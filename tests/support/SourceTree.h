#pragma once

#include <QString>

namespace tavelin {

/// The absolute path of a file or folder of this checkout, such as "app".
QString sourcePath(const QString& relativePath);

} // namespace tavelin
