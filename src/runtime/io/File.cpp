/*
 * Holds a place as clean absolute text and asks the file system afresh at each question. Reading
 * is done here, while changes of content or name go through `FileWrites`, which puts a whole new
 * file in the place of the old. Asynchronous reads and listings share one thread of their own.
 */
#include "runtime/io/File.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/host/Options.h"
#include "runtime/io/DiskSync.h"
#include "runtime/io/FailedWrite.h"
#include "runtime/io/FileWrites.h"
#include "runtime/io/WorkerThread.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>

namespace tavelin {

namespace {

// Not the thread of the background writes: a `readAsync` that follows a `writeAsync` at once may
// still see the old content.
struct FileReads {
    WorkerThread thread;
};

RuntimeError readFailure(const QString& path, const QString& reason) {
    return RuntimeError(QStringLiteral("Cannot read %1: %2").arg(path, reason));
}

void openForReading(QFile& file) {
    // A pipe or a device might never come to an end.
    if (const QFileInfo info(file); info.exists() && !info.isFile())
        throw readFailure(file.fileName(), "not a regular file");
    // A missing file passes the check above and fails here, with the system's reason.
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(file.fileName(), file.errorString());
}

} // namespace

// Folds "." and "..", so that /a/b/../c is kept as /a/c. Equality and `contains` compare this text
// and rely on it; links are not resolved.
File::File(const QString& path) : path_(QDir::cleanPath(QDir().absoluteFilePath(path))) {}

std::optional<File> File::fromAddress(const QString& address) {
    const QString path =
        address.startsWith("file:", Qt::CaseInsensitive) ? QUrl(address).toLocalFile() : address;
    // Qt counts its own resources, ":/...", as absolute too.
    if (!QDir::isAbsolutePath(path) || path.startsWith(u':'))
        return std::nullopt;
    return File(path);
}

File File::inApplication(const QString& address) {
    return fromAddress(address).value_or(applicationDirectory().resolvePath(address));
}

File File::applicationDirectory() {
    return File(service<Options>().appDir);
}

File File::applicationStorageDirectory() {
    return File(service<Options>().storageDir);
}

File File::userDirectory() {
    return File(QDir::homePath());
}

File File::desktopDirectory() {
    return File(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

std::vector<File> File::rootDirectories() {
    std::vector<File> roots;
    for (const QFileInfo& drive : QDir::drives())
        roots.emplace_back(drive.absoluteFilePath());
    return roots;
}

File File::createTempFile() {
    QTemporaryFile file;
    // Otherwise the file would be deleted with this object, when the function returns.
    file.setAutoRemove(false);
    if (!file.open())
        throw RuntimeError("Cannot make a temporary file: " + file.errorString());
    return File(file.fileName());
}

File File::resolvePath(const QString& path) const {
    // Qt would take ":/a" for one of its resources and leave it as it is, so such a name is joined
    // by hand: under /app it becomes /app/:/a. `filePath` gives an absolute path back unchanged.
    return File(path.startsWith(u':') ? path_ + u'/' + path : QDir(path_).filePath(path));
}

std::optional<File> File::parent() const {
    if (QDir(path_).isRoot())
        return std::nullopt;
    return File(QFileInfo(path_).path());
}

bool File::contains(const File& other) const {
    // The added slash keeps /data/ab from lying in /data/a; a root such as "/" already ends in
    // one.
    return other != *this && other.path_.startsWith(path_.endsWith(u'/') ? path_ : path_ + u'/');
}

QString File::nativePath() const {
    return QDir::toNativeSeparators(path_);
}

QString File::url() const {
    return QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded);
}

QString File::name() const {
    const QString name = QFileInfo(path_).fileName();
    return name.isEmpty() ? nativePath() : name;
}

QString File::extension() const {
    const QString fileName = name();
    // So "a.tar.gz" gives "gz", and ".profile" gives "profile".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.sliced(dot + 1);
}

bool File::exists() const {
    return QFileInfo::exists(path_);
}

bool File::isDirectory() const {
    return QFileInfo(path_).isDir();
}

bool File::isSymbolicLink() const {
    return QFileInfo(path_).isSymbolicLink();
}

qint64 File::size() const {
    return QFileInfo(path_).size();
}

QByteArray File::read() const {
    QFile file(path_);
    openForReading(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw readFailure(path_, file.errorString());
    // An empty file may read as a null array; callers get an empty one that is not null.
    return bytes.isNull() ? QByteArray("") : bytes;
}

std::vector<File> File::getDirectoryListing() const {
    // Without `System`, Qt leaves out pipes, sockets and links whose target is gone.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    std::vector<File> entries;
    for (const QString& entry : QDir(path_).entryList(everything, QDir::Name))
        entries.push_back(resolvePath(entry));
    return entries;
}

void File::write(const QByteArray& bytes) const {
    service<FileWrites>().replace(*this, {bytes});
}

// The mapping lasts only as long as `file`, which is enough because `replace` has written
// everything when it returns. Where mapping fails, the content is read into memory instead.
void File::copyTo(const File& target) const {
    QFile file(path_);
    openForReading(file);
    // Mapping spares a large file a copy in memory.
    if (const uchar* mapped = file.map(0, file.size()))
        service<FileWrites>().replace(target, {QByteArrayView(mapped, file.size())});
    else
        target.write(read());
}

void File::moveTo(const File& target) const {
    service<FileWrites>().rename(*this, target);
}

void File::createDirectory() const {
    if (isDirectory())
        return;
    // Climbs until a folder exists, then makes one level at a time on the way back: with only /a
    // there, /a/b comes before /a/b/c.
    if (const std::optional<File> above = parent())
        above->createDirectory();
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir().mkdir(path_, ownerOnly)) {
        // Taken before `isDirectory`, whose own system calls may change `errno`. Someone else may
        // have made the folder since the first check, and that counts as success.
        const int code = errno;
        if (!isDirectory())
            throw StorageError("Cannot make the folder " + path_, FailedWrite::causeOfErrno(code));
    }
    // A synced file is lost all the same when the name of its folder is not on the disk.
    syncFolder(QFileInfo(path_).path());
}

bool File::deleteFile() const {
    return QFile::remove(path_);
}

bool File::deleteDirectory() const {
    // Emptying a link to a folder would reach the entries of its target, so the link itself is
    // removed.
    return isSymbolicLink() ? deleteFile() : QDir(path_).removeRecursively();
}

void File::readAsync(Callback<const std::optional<QByteArray>&> done) const {
    // The job holds a copy, since this File may be gone when it runs. The exception is caught here
    // and its reason dropped; `done` learns only that there is no content.
    const auto job = [file = *this]() -> std::optional<QByteArray> {
        try {
            return file.read();
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
    };
    service<FileReads>().thread.run(job, std::move(done));
}

void File::writeAsync(const QByteArray& bytes, Callback<const QString&> done) const {
    service<FileWrites>().replaceInBackground(*this, bytes, std::move(done));
}

void File::getDirectoryListingAsync(Callback<const std::vector<File>&> done) const {
    service<FileReads>().thread.run([folder = *this] { return folder.getDirectoryListing(); },
                                    std::move(done));
}

} // namespace tavelin
