#pragma once

#include "runtime/io/SqlConnection.h"

namespace tavelin {

/// The two files of SavedDatas2: the working copy takes a run's writes, and replaces the read copy
/// at the next start. Failures are logged.
class SavedDataFiles {
public:
    /// Brings the read copy up to date and opens it. When it cannot be opened, the working copy is
    /// set aside and the table starts empty; none when even that fails.
    /// When the read copy cannot be brought up to date, as on a full disk, the working copy is
    /// opened in its place, and `readsWorkingCopy` tells so.
    std::optional<SqlConnection> openReadCopy(const QByteArray& key);
    void ensureWorkingCopy() const;
    /// The run reads the working copy, which must then take no writes.
    bool readsWorkingCopy() const { return readsWorkingCopy_; }

    File workingCopy() const { return folder_.resolvePath("updatedSaves2"); }

private:
    File readCopy() const { return folder_.resolvePath("saves3"); }
    void refreshReadCopy(const QByteArray& key) const;
    void startOver() const;

    File folder_ = File::applicationStorageDirectory().resolvePath("DB");
    bool readsWorkingCopy_ = false;
};

} // namespace tavelin
