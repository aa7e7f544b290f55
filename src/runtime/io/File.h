#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tavelin {

/// The place of a file or folder, which need not exist. A value; whatever fails raises a
/// RuntimeError that names the path and the reason, unless it answers with a bool.
///
/// The calls that change a file's content or name, the asynchronous calls and the two application
/// folders belong to the event thread; the rest serves any thread.
class File {
public:
    /// A relative path is taken from the working folder.
    explicit File(const QString& path);
    /// From an absolute native path or a file URL; none for any other text.
    static std::optional<File> fromAddress(const QString& address);

    /// As `fromAddress`, with a relative path taken from the application folder.
    static File inApplication(const QString& address);

    static File applicationDirectory();
    static File applicationStorageDirectory();
    static File userDirectory();
    static File desktopDirectory();
    static std::vector<File> rootDirectories();
    /// A new empty file in the system's temporary folder; the caller deletes it.
    static File createTempFile();

    /// `path` may be absolute or climb with "..": see `contains` when it comes from outside.
    File resolvePath(const QString& path) const;
    /// None for a root.
    std::optional<File> parent() const;
    /// True when `other` lies below this folder, judged by the paths alone.
    bool contains(const File& other) const;
    bool operator==(const File&) const = default;

    /// Absolute, with "/" between the folders.
    const QString& path() const { return path_; }
    QString nativePath() const;
    QString url() const;
    /// A root is named by its path.
    QString name() const;
    /// What follows the name's last "."; null when it has none.
    QString extension() const;

    bool exists() const;
    bool isDirectory() const;
    bool isSymbolicLink() const;
    /// Zero when the file is missing.
    qint64 size() const;

    QByteArray read() const;
    /// Hidden entries included, in the order of their names; empty when it cannot be listed.
    std::vector<File> getDirectoryListing() const;

    /// Replaces the content as `FileWrites::replace` does: whole, synced, or not at all.
    void write(const QByteArray& bytes) const;
    /// Replaces the file `target`, as `write` does.
    void copyTo(const File& target) const;
    /// Replaces the file `target` in one step; both lie on one volume.
    void moveTo(const File& target) const;
    /// Makes this folder and the missing ones above it, for the owner only.
    void createDirectory() const;
    /// False when nothing was deleted.
    bool deleteFile() const;
    /// With everything in it; links are removed, not followed. False when something is left.
    bool deleteDirectory() const;

    /// `done` gets none when the file cannot be read.
    void readAsync(Callback<const std::optional<QByteArray>&> done) const;
    /// `done` gets the reason of a failure, else the empty text. The write outlives `done`'s owner.
    void writeAsync(const QByteArray& bytes, Callback<const QString&> done) const;
    void getDirectoryListingAsync(Callback<const std::vector<File>&> done) const;

private:
    QString path_;
};

} // namespace tavelin
