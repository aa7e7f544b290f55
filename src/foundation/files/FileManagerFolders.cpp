/*
 * Hands out temporary file names, and deletes, copies and compares folders. The temporary names
 * are kept in memory and in GlobalStorage, so that the next run can delete the files. Copying
 * walks the source recursively through copyInto, and both copying and deleting wait for the
 * storage permission.
 */
#include "foundation/files/FileManager.h"
#include "foundation/storage/GlobalStorage.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tavelin {

namespace {

constexpr const char* temporaryFilesId = "id_tempFiles_list";

struct TemporaryFiles {
    // Deletes the files that an earlier run recorded. `paths` starts out empty, so the next save
    // replaces the old list with the names of this run.
    TemporaryFiles() {
        for (const QString& path : GlobalStorage::load(temporaryFilesId).toStringList())
            File(path).deleteFile();
    }

    QStringList paths;
};

/// `top` is the destination of the whole copy, which may lie inside the source.
void copyInto(const File& source, const File& folder, const File& top,
              const CopyFolderOptions& options) {
    if (!source.isDirectory()) {
        if (options.extentionExption.contains(source.extension()))
            Log::debug("This file is left out of the copy : " + source.nativePath());
        else
            source.copyTo(folder.resolvePath(source.name()));
        return;
    }
    // Only the outermost call can have dontCopyTheRootDirectory set, as the recursion passes on
    // nothing but the extensions. Copying A, which holds the folder B, into D gives D/B with it
    // and D/A/B without.
    const File copy = options.dontCopyTheRootDirectory ? folder : folder.resolvePath(source.name());
    // Listed before the new folder is made, so that a copy placed inside the source does not find
    // that folder among its own entries.
    const FileManager::Files entries = source.getDirectoryListing();
    copy.createDirectory();
    for (const File& entry : entries) {
        // Either could lead round in a circle.
        if (entry != top && !(entry.isDirectory() && entry.isSymbolicLink()))
            copyInto(entry, copy, top, {.extentionExption = options.extentionExption});
    }
}

} // namespace

File FileManager::createNewFile(const File& containerDirectory) {
    QStringList& paths = service<TemporaryFiles>().paths;
    const auto draw = [&] {
        const qint64 number = QRandomGenerator::global()->bounded(qint64(10'000'000'000'000));
        return containerDirectory.resolvePath(QString::number(number + service<Clock>().elapsed()));
    };
    File file = draw();
    while (file.exists())
        file = draw();
    // Only the name is reserved here, by recording it for deletion; creating the file is left to
    // the caller.
    paths.append(file.nativePath());
    GlobalStorage::save(temporaryFilesId, paths);
    return file;
}

void FileManager::deleteAllFiles(const File& folder) {
    if (folder.exists())
        controlFilePermission(unowned([folder] { folder.deleteDirectory(); }));
    else
        Log::debug("The folder : " + folder.url() + " dosn't exist");
}

void FileManager::copyFolder(const File& folderFile, const File& destinationFolder,
                             const CopyFolderOptions& options) {
    if (options.letsStartClean && destinationFolder.isDirectory()) {
        if (destinationFolder == folderFile || destinationFolder.contains(folderFile))
            throw TextMessage("Cleaning the destination would delete what is to be copied");
        destinationFolder.deleteDirectory();
    }
    controlFilePermission(
        unowned([=] { copyInto(folderFile, destinationFolder, destinationFolder, options); }));
}

QString FileManager::getRelatedTarget(const File& ContainerFolder, const File& ChildFolder) {
    const QString container = ContainerFolder.nativePath();
    const QString child = ChildFolder.nativePath();
    // Stops at the end of the shorter path. With the container "/data/app", the child
    // "/data/app/img/a.png" gives "./img/a.png", and the container itself gives ".".
    const auto differing =
        std::mismatch(child.begin(), child.end(), container.begin(), container.end()).first;
    return u'.' + child.sliced(differing - child.begin());
}

} // namespace tavelin
