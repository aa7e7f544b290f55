#pragma once

#include "runtime/io/FailedWrite.h"
#include "runtime/io/File.h"
#include "runtime/io/WorkerThread.h"

#include <QByteArrayView>

namespace tavelin {

/// The way to the disk for everything that has to last: `service<FileWrites>()`. Every failure is a
/// StorageError, whose cause comes from the failed call's code.
class FileWrites {
public:
    /// A file's content, in pieces that are written one after the other.
    using Content = std::vector<QByteArrayView>;

    virtual ~FileWrites() = default;

    /// Wherever this fails or the power goes, `file` holds its old content or the new one, whole;
    /// on return the new one is on the disk. Missing folders are made.
    void replace(const File& file, const Content& content);
    /// The same off the event thread; `done` gets the reason of a failure, else the empty text.
    void replaceInBackground(const File& file, const QByteArray& bytes,
                             Callback<const QString&> done);

    /// Makes an owner-only file and syncs it. A failure may leave a part of the content behind.
    virtual void write(const File& file, const Content& content) = 0;
    /// Takes the place of `to` in one step and syncs the folder.
    virtual void rename(const File& from, const File& to) = 0;

    static std::unique_ptr<FileWrites> createDefault();

protected:
    /// An implementation's destructor calls this first, since background writes call into it.
    void finishBackgroundWrites() { background_.waitUntilIdle(); }

private:
    WorkerThread background_;
};

} // namespace tavelin
