/*
 * Puts a thin layer over the FileDialogs service: it builds the filters for opening, drops a
 * chosen file that does not exist, and sets the wished extension on a file to be saved. The choice
 * reaches the caller only through the call-back.
 */
#include "foundation/files/FileManager.h"
#include "runtime/core/Services.h"
#include "runtime/io/FileDialogs.h"

namespace tavelin {

namespace {

// The list is turned round at the end so that the filter for all types comes first: "pdf" and
// "*.png" give "*.pdf;*.png;", then "*.png", then "*.pdf". No types give no filters.
std::vector<FileFilter> filtersFor(const QStringList& fileTypes) {
    std::vector<FileFilter> filters;
    QString everyPattern;
    for (const QString& type : fileTypes) {
        const QString pattern = type.startsWith("*.") ? type : "*." + type;
        filters.push_back({type + " fromat", pattern});
        everyPattern += pattern + u';';
    }
    if (!filters.empty())
        filters.push_back({"All fromat", everyPattern});
    return {filters.rbegin(), filters.rend()};
}

// Going through ".." from the file itself names a sibling in its folder. Only what follows the
// last dot is replaced: "a.old.jpg" with "png" or ".png" becomes "a.old.png", and "a" becomes
// "a.png".
File withExtension(const File& file, const QString& extension) {
    const QString name = file.name();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ending = extension.startsWith(u'.') ? extension : u'.' + extension;
    return file.resolvePath("../" + (dot < 0 ? name : name.first(dot)) + ending);
}

} // namespace

void FileManager::browse(const Callback<const File&>& getSelectedFilePath,
                         const QStringList& fileTypes, const QString& title) {
    const auto chosen = [getSelectedFilePath](const File& file) {
        if (file.exists())
            getSelectedFilePath(file);
    };
    service<FileDialogs>().browseForOpen(title, filtersFor(fileTypes), unowned(chosen));
}

void FileManager::browseForDirectory(const Callback<const File&>& getSelectedDirectory,
                                     const QString& title) {
    service<FileDialogs>().browseForDirectory(title, getSelectedDirectory);
}

void FileManager::browseToSave(const Callback<const File&>& getSelectedFilePath,
                               const QString& title, const QString& extension) {
    const auto chosen = [getSelectedFilePath, extension](const File& file) {
        getSelectedFilePath(extension.isEmpty() ? file : withExtension(file, extension));
    };
    service<FileDialogs>().browseForSave(title, unowned(chosen));
}

} // namespace tavelin
