#pragma once

#include "runtime/io/SqlConnection.h"

namespace tavelin {

/// The two files of SavedDatas2: the working copy takes a run's writes, and replaces the read copy
/// at the next start. Failures are logged.
class SavedDataFiles {
public:
    /// Brings the read copy up to date and opens it. When it cannot be opened, the working copy is
    /// set aside and the table starts empty; none when even that fails.
    std::optional<SqlConnection> openReadCopy(const QByteArray& key) const;
    void ensureWorkingCopy() const;

    File workingCopy() const { return folder_.resolvePath("updatedSaves2"); }

private:
    File readCopy() const { return folder_.resolvePath("saves3"); }
    void refreshReadCopy(const QByteArray& key) const;
    void startOver() const;

    File folder_ = File::applicationStorageDirectory().resolvePath("DB");
};

} // namespace tavelin
