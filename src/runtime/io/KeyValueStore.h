#pragma once

#include "runtime/io/FailedWrite.h"
#include "runtime/io/File.h"
#include "runtime/io/StoreFormat.h"

namespace tavelin {

/// A named map that lasts from run to run, in one file of the application storage folder.
///
/// Values are Qt's own types (texts, numbers, truth values, bytes, QDateTime, and lists and maps of
/// them); texts and keys keep every 16-bit unit. Changes reach the disk with `flush`, or else at a
/// regular exit. Each write is followed by a copy in a second file; a copy that cannot be written
/// is removed, so that it never stands for newer values. A file that is damaged or unreadable, or
/// that names another store, is set aside; the store then starts from the copy, and empty only when
/// that is damaged, missing or another store's too.
class KeyValueStore {
public:
    /// The one store of that name in this run.
    static KeyValueStore& named(const QString& name);

    /// Use `named`.
    explicit KeyValueStore(const QString& name);

    /// Invalid when there is none.
    QVariant value(const QString& key) const { return content_.value(key); }
    bool contains(const QString& key) const { return content_.contains(key); }
    QStringList keys() const { return content_.keys(); }
    bool isEmpty() const { return content_.isEmpty(); }

    /// Raises a TextMessage for a value of a type that cannot be stored.
    void setValue(const QString& key, const QVariant& value);
    /// Sets the text that `utf8` holds, which for a long text saves decoding and encoding it.
    void setText(const QString& key, QByteArray utf8);
    void remove(const QString& key);
    void clear();

    /// True when every change is on the disk. After a failure the old file is whole, the values
    /// stay in memory, and the write is tried again at deactivation and at exit. A file or copy
    /// that has gone from the disk since it was written or read is written again.
    bool flush();
    /// Takes the file and its copy off the disk, and keeps the values for the next `flush`: for a
    /// store whose older values must not come back after a failed write. True when neither is
    /// left.
    bool removeFiles();
    /// Why the last `flush` failed; empty when it did not.
    const FailedWrite& writeError() const { return writeError_; }

    const File& file() const { return file_; }
    /// True when a damaged file had no good copy, so that what the store held may be gone.
    bool wasLost() const { return wasLost_; }

private:
    bool readFrom(const File& file);
    void keepCopyOf(const QByteArray& bytes);
    void writeCopy(const QByteArrayList& pieces);
    void setDamagedFileAside();
    static void setAside(const File& file);

    QString name_;
    File file_;
    File copy_;
    StoreContent content_;
    FailedWrite writeError_;
    bool changed_ = false;
    bool copyIsStale_ = false;
    bool damagedFileInPlace_ = false;
    bool wasLost_ = false;
    /// A file of the store has been on the disk in this run.
    bool isWritten_ = false;
};

} // namespace tavelin
