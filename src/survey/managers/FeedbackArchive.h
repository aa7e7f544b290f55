#pragma once

#include "survey/managers/LocalArchivedFeedback.h"

namespace tavelin {

/// One member's filled forms, and their JSON text in `GlobalStorage`.
class FeedbackArchive final : public Object {
public:
    /// Loads that member's forms; for "" there are none and nothing is ever stored. A stored text
    /// that cannot be read in full is first copied to the same id followed by "-damaged-" and the
    /// time; the entries that could be read stay in the archive.
    explicit FeedbackArchive(const QString& memberUniqueId);

    /// Oldest first. Each has its `form` and its `FormFill`.
    RecordList<LocalArchivedFeedback> entries;

    /// The newest entry; absent when there is none.
    Ref<LocalArchivedFeedback> current() const {
        return entries.empty() ? nullptr : entries.back();
    }
    /// True when the entries, as they are now, are on the disk.
    bool store();

    /// An id that no other form has, on this device or on another: "form_", the device's counter in
    /// base 4 and the time in milliseconds. A new device's counter starts at a random value. It
    /// reaches the disk with the next `store`.
    static QString newFillId();

private:
    void load(const QVariant& stored);
    void setAside(const QVariant& stored) const;

    QString storageId_;
};

} // namespace tavelin
