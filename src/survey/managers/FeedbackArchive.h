#pragma once

#include "foundation/storage/GlobalStorage.h"
#include "survey/managers/LocalArchivedFeedback.h"

namespace tavelin {

/// One member's filled forms, and their JSON text in `GlobalStorage`. The open form is kept apart
/// from the others, in a list of its own, so that keeping its answers costs the same whatever the
/// archive holds; it joins them when it stops.
class FeedbackArchive final : public Object {
public:
    /// Loads that member's forms, the open one last; for "" there are none and nothing is ever
    /// stored. A stored text that cannot be read in full is first copied to the same id followed
    /// by "-damaged-" and the time; the entries that could be read stay in the archive.
    explicit FeedbackArchive(const QString& memberUniqueId);

    /// Oldest first. Each has its `form` and its `FormFill`.
    RecordList<LocalArchivedFeedback> entries;

    /// The newest entry; absent when there is none.
    Ref<LocalArchivedFeedback> current() const {
        return entries.empty() ? nullptr : entries.back();
    }
    /// The newest entry while it is open and real.
    Ref<LocalArchivedFeedback> openForm() const;
    /// True when the stopped entries, as they are now, are on the disk. Once they are, and no form
    /// is open, the copy of an open form that was dropped goes.
    bool store();
    /// True when the open form, as it is now, is on the disk. A stopped form whose store failed
    /// keeps its place until a `store` succeeds.
    bool storeOpen();
    /// For the newest form, stopped, when `store` has failed: puts it in the open form's place.
    /// True when it is on the disk there; otherwise the open form's copy is gone, so that the
    /// form never comes back as left early, and it is written with the next store.
    bool keepStopped();

    /// An id that no other form has, on this device or on another: "form_", the device's counter in
    /// base 4 and the time in milliseconds. A new device's counter starts at a random value. It
    /// reaches the disk with the next `store`.
    static QString newFillId();

private:
    void load(const QVariant& stored);
    void takeOpenForm();
    void emptySlot();
    void setAside(const QVariant& stored) const;
    bool storeAlone(const Ref<LocalArchivedFeedback>& entry,
                    GlobalStorage::IfUnwritten ifUnwritten);

    QString storageId_;
    QString openId_;
    /// The form that lies under `openId_`; empty when none does.
    QString slotFillId_;
    /// What lies under `openId_` is a stopped form that the archive lacks on the disk.
    bool holdsStopped_ = false;
};

} // namespace tavelin
