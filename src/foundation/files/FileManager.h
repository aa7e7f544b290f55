#pragma once

#include "runtime/io/FailedWrite.h"
#include "runtime/io/File.h"

#include <QStringList>

namespace tavelin {

/// A file's content, shared because it may arrive only after the storage permission has.
struct FileContent : Object {
    QByteArray bytes;
};

struct CopyFolderOptions {
    /// Deletes the destination folder first.
    bool letsStartClean = true;
    /// Extensions, without the dot, of files to leave out.
    QStringList extentionExption;
    /// Copies what the folder holds rather than the folder.
    bool dontCopyTheRootDirectory = false;
};

/// Whole-file reads and writes behind the storage permission, and folder utilities. Whatever waits
/// for the permission runs, in order, when it is granted.
class FileManager {
public:
    using Files = std::vector<File>;

    /// Runs the function at once when the permission is held.
    static void controlFilePermission(const Callback<>& onPermissionGranted,
                                      bool askUserTogrant = true);
    static bool havePermission();

    /// Empty when the file does not exist; raises a RuntimeError when it cannot be read. With
    /// `openAsync` the result stays without bytes: they go to `onLoaded`, if it takes a parameter.
    static Ref<FileContent> loadFile(const File& fileTarget, bool openAsync = false,
                                     const Callback<const QByteArray&>& onLoaded = nullptr);
    /// Replaces the file atomically, and always synchronously. Gives "Error:" and the reason when
    /// that fails, else the empty text, also while the write waits for the permission.
    static QString seveFile(const File& fileTarget, const std::optional<QByteArray>& bytes,
                            bool openAsync = false, const Callback<>& onSaved = nullptr);
    /// The same, with the failure's cause.
    static FailedWrite saveWithCause(const File& fileTarget, const QByteArray& bytes,
                                     const Callback<>& onSaved = nullptr);
    static QString saveFile(const File& fileTarget, const std::optional<QByteArray>& bytes,
                            bool openAsync = false, const Callback<>& onSaved = nullptr) {
        return seveFile(fileTarget, bytes, openAsync, onSaved);
    }

    static bool deleteFile(const File& file) { return file.deleteFile(); }
    /// An unused name in the folder. The first call of the next run deletes the file.
    static File createNewFile(const File& containerDirectory);
    static void deleteAllFiles(const File& folder);
    /// Raises a TextMessage rather than clean a destination that holds the source.
    static void copyFolder(const File& folderFile, const File& destinationFolder,
                           const CopyFolderOptions& options = {});
    /// "." and the child's path from where it first differs from the container's.
    static QString getRelatedTarget(const File& ContainerFolder, const File& ChildFolder);

    /// Searches file names breadth first; `pattern` is a regular expression whose first "*" stands
    /// for one character. A new search cancels the running one.
    static void searchFor(const File& target, const QString& pattern,
                          const Callback<const Files&>& searchDone,
                          const Callback<const Files&>& onFoundedItem = nullptr);
    static void cancelSearch();
    static const QString& searchPattern();
    static const Files& foundedQue();

    static void browse(const Callback<const File&>& getSelectedFilePath,
                       const QStringList& fileTypes = {},
                       const QString& title = QStringLiteral("Select your file"));
    static void browseForDirectory(const Callback<const File&>& getSelectedDirectory,
                                   const QString& title = QStringLiteral("Select a directory"));
    static void
    browseToSave(const Callback<const File&>& getSelectedFilePath,
                 const QString& title = QStringLiteral("Where do you whant to save your file?"),
                 const QString& extension = {});

    /// Both raise a RuntimeError for an archive that cannot be written or read.
    static void Zip(const File& folder, const File& zipTarget);
    /// The most bytes that an archive may unpack to, all entries together.
    static constexpr qint64 largestUnzipped = qint64(256) << 20;
    /// Replaces the folder `target`. Entries that would lead out of it are skipped. An archive that
    /// unpacks to more than `largestUnzipped` is refused before anything is written, and the
    /// target stays as it was.
    static void unZip(const File& zipFile, const File& target);
};

} // namespace tavelin
