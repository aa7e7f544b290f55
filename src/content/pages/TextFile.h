#pragma once

#include "runtime/io/File.h"

#include <QDomDocument>

namespace tavelin {

/// Whole files as UTF-8 text.
class TextFile {
public:
    /// None when the file does not exist. `skipChar` counts bytes; a byte-order mark is no part of
    /// the text.
    static std::optional<QString> load(const File& fileTarget, quint32 skipChar = 0);
    /// Gives the status of `FileManager::seveFile`.
    static QString save(const File& fileTarget, const QString& text);

    /// A data file of the application folder. One that is missing or not well formed raises a
    /// RuntimeError with its name, line and reason.
    static QDomDocument loadDataFile(const QString& path);
};

} // namespace tavelin
