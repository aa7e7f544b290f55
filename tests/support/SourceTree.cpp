/*
 * Prefixes relative paths with the source folder compiled in as TAVELIN_SOURCE_DIR.
 */
#include "support/SourceTree.h"

namespace tavelin {

QString sourcePath(const QString& relativePath) {
    return QStringLiteral(TAVELIN_SOURCE_DIR "/") + relativePath;
}

} // namespace tavelin
