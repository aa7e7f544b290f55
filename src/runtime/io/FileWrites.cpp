#include "runtime/io/FileWrites.h"

#include "runtime/io/DiskSync.h"
#include "runtime/io/FailedWrite.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

namespace tavelin {

namespace {

using Cause = FailedWrite::Cause;

StorageError writeFailure(const File& file, const QString& reason, Cause cause) {
    return StorageError(QStringLiteral("Cannot write %1: %2").arg(file.path(), reason), cause);
}

// The same for every write of a file, so that what a crash left behind goes with the next one; and
// short, however long the file's own name is.
QString draftName(const File& file) {
    const QByteArray digest =
        QCryptographicHash::hash(file.name().toUtf8(), QCryptographicHash::Sha256);
    return u'.' + QString::fromLatin1(digest.toHex().left(16)) + ".part";
}

class SystemFileWrites final : public FileWrites {
public:
    ~SystemFileWrites() override { finishBackgroundWrites(); }

    // Qt keeps the code of a failed call in `errno`, which is read before anything else runs.
    void write(const File& file, const Content& content) override {
        file.deleteFile();
        QFile output(file.path());
        if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                         QFile::ReadOwner | QFile::WriteOwner)) {
            const int code = errno;
            throw writeFailure(file, output.errorString(), FailedWrite::causeOfErrno(code));
        }
        for (const QByteArrayView piece : content) {
            if (piece.isEmpty())
                continue;
            errno = 0;
            const qint64 written = output.write(piece.data(), piece.size());
            const int code = errno;
            // A write cut short is how a full disk often shows itself, with no code to tell it;
            // when the call that stopped it left one, that one tells the cause.
            if (written >= 0 && written < piece.size())
                throw writeFailure(file, code != 0 ? qt_error_string(code) : output.errorString(),
                                   code != 0 ? FailedWrite::causeOfErrno(code) : Cause::NoRoom);
            if (written < 0)
                throw writeFailure(file, output.errorString(), FailedWrite::causeOfErrno(code));
        }
        errno = 0;
        if (!syncFile(output)) {
            const int code = errno;
            throw writeFailure(file, qt_error_string(code), FailedWrite::causeOfErrno(code));
        }
    }

    void rename(const File& from, const File& to) override {
        // QFile::rename refuses to replace.
        std::error_code error;
        std::filesystem::rename(from.path().toStdU16String(), to.path().toStdU16String(), error);
        if (error)
            throw writeFailure(to, QString::fromStdString(error.message()),
                               FailedWrite::causeOf(error));
        syncFolder(QFileInfo(to.path()).path());
    }
};

} // namespace

void FileWrites::replace(const File& file, const Content& content) {
    const File folder = file.parent().value_or(file);
    folder.createDirectory();
    const File draft = folder.resolvePath(draftName(file));
    try {
        write(draft, content);
        rename(draft, file);
    } catch (const RuntimeError& error) {
        draft.deleteFile();
        const auto* failure = dynamic_cast<const StorageError*>(&error);
        throw StorageError(error.text().replace(draft.path(), file.path()),
                           failure ? failure->cause : Cause::Refused);
    }
}

void FileWrites::replaceInBackground(const File& file, const QByteArray& bytes,
                                     Callback<const QString&> done) {
    const auto job = [this, file, bytes] { return failureOf([&] { replace(file, {bytes}); }); };
    background_.run(job, std::move(done));
}

std::unique_ptr<FileWrites> FileWrites::createDefault() {
    return std::make_unique<SystemFileWrites>();
}

} // namespace tavelin
