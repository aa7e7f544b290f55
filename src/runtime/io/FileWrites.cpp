#include "runtime/io/FileWrites.h"

#include "runtime/io/DiskSync.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <filesystem>

namespace tavelin {

namespace {

RuntimeError writeFailure(const File& file, const QString& reason) {
    return RuntimeError(QStringLiteral("Cannot write %1: %2").arg(file.path(), reason));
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

    void write(const File& file, const Content& content) override {
        file.deleteFile();
        QFile output(file.path());
        if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                         QFile::ReadOwner | QFile::WriteOwner))
            throw writeFailure(file, output.errorString());
        for (const QByteArrayView piece : content) {
            if (!piece.isEmpty() && output.write(piece.data(), piece.size()) != piece.size())
                throw writeFailure(file, output.errorString());
        }
        if (!syncFile(output))
            throw writeFailure(file, qt_error_string());
    }

    void rename(const File& from, const File& to) override {
        // QFile::rename refuses to replace.
        std::error_code error;
        std::filesystem::rename(from.path().toStdU16String(), to.path().toStdU16String(), error);
        if (error)
            throw writeFailure(to, QString::fromStdString(error.message()));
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
        throw RuntimeError(error.text().replace(draft.path(), file.path()));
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
