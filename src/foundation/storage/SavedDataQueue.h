#pragma once

#include "foundation/storage/SavedDataTable.h"
#include "runtime/io/AsyncSqlConnection.h"
#include "runtime/io/DeferredWrite.h"

#include <QHash>

namespace tavelin {

/// What the offline copies may take: `service<SavedDataLimits>()`.
struct SavedDataLimits {
    /// Of the working copy's pages, and so of the read copy made from it: once a write would leave
    /// more, the values written longest ago are given up. Files and lists can be fetched again;
    /// the device's storage holds the forms too.
    qint64 mostBytes = qint64(64) << 20;
    /// A value of this run that takes more is no longer held in memory once it is on the disk, and
    /// is read from there.
    qsizetype heldInMemory = 64 * 1024;
};

/// What SavedDatas2 has saved in this run, the newest value of each id, and its way into the
/// working copy: one transaction at a time, in the order of saving, and all that is left at once
/// when the application goes to the background or ends. A large value is held only until it is
/// written.
class SavedDataQueue : public Object {
public:
    void open(const File& workingCopy, const QByteArray& key, const SavedDataTable& table);
    /// In place of `open`: what is saved in this run stays in memory.
    void keepInMemory(const QString& why);

    /// Also starts the queue again after a write has failed.
    void add(const SavedDataQueeItem& item, const SavedDataTable& table);
    /// None when the id has not been saved in this run. Its `id` is empty: ids can be as long as
    /// the request bodies they are made of, and are not kept. Its `data` is invalid when it lay on
    /// the disk and could not be read.
    std::optional<SavedDataQueeItem> newest(const QString& id) const;
    bool isWaiting(const QString& id) const;
    /// When the newest value of this run was saved; none when the id has not been saved in it.
    std::optional<qint64> savedAt(const QString& id) const;

private:
    struct Write {
        quint64 number;
        QString id;
        std::vector<SqlStatement> statements;
    };

    /// A value of this run, kept for the whole run: a text that UTF-8 brings back is kept in
    /// UTF-8, which for the JSON of a reply takes half the memory.
    struct Kept {
        QVariant data;
        qint64 date = 0;
        bool isUtf8Text = false;
        /// Of its write.
        quint64 number = 0;
        /// The value is read from the working copy.
        bool onDisk = false;
    };

    void writeNext();
    void drain();
    /// Those writes are on the disk.
    void written(const std::vector<quint64>& numbers);
    QVariant readWritten(const QString& id) const;
    AsyncSqlConnection::Work writing(std::vector<SqlStatement> statements) const;

    static QByteArray digestOf(const QString& id);
    static Kept kept(const SavedDataQueeItem& item);

    /// By the digest of the id.
    QHash<QByteArray, Kept> newest_;
    std::deque<Write> waiting_;
    quint64 lastNumber_ = 0;
    bool open_ = false;
    bool openFailed_ = false;
    bool writing_ = false;
    AsyncSqlConnection connection_;
    std::optional<File> workingCopy_;
    QByteArray key_;
    SavedDataTable table_;
    /// On the event thread, for what is no longer held in memory.
    mutable std::optional<SqlConnection> reader_;
    Ref<DeferredWrite> leftOver_ =
        make<DeferredWrite>(Callback<>(this, &SavedDataQueue::drain), DeferredWrite::Options{});
};

} // namespace tavelin
