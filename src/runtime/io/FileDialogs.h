#pragma once

#include "runtime/io/File.h"

namespace tavelin {

struct FileFilter {
    QString description;
    /// Such as "*.jpg;*.png".
    QString extension;

    bool operator==(const FileFilter&) const = default;
};

/// The system's file dialogs: `service<FileDialogs>()`. None blocks; a cancelled one calls nothing.
class FileDialogs {
public:
    using Chosen = Callback<const File&>;

    virtual ~FileDialogs() = default;

    virtual void browseForOpen(const QString& title, const std::vector<FileFilter>& filters,
                               Chosen chosen) = 0;
    virtual void browseForDirectory(const QString& title, Chosen chosen) = 0;
    virtual void browseForSave(const QString& title, Chosen chosen) = 0;

    static std::unique_ptr<FileDialogs> createDefault();
};

} // namespace tavelin
