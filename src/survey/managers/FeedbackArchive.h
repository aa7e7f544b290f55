#pragma once

#include "foundation/storage/GlobalStorage.h"
#include "survey/managers/LocalArchivedFeedback.h"

#include <QSet>

#include <optional>

namespace tavelin {

/// One member's filled forms, and their JSON text in `GlobalStorage`. The open form is kept apart
/// from the others, in a list of its own, so that keeping its answers costs the same whatever the
/// archive holds; it joins them when it stops. Stopped forms that the archive cannot take, for want
/// of room, wait in a third list, small beside the archive, until it can.
class FeedbackArchive final : public Object {
public:
    /// Loads that member's forms, the waiting ones after the archive's and the open one last; for
    /// "" there are none and nothing is ever stored. A stored text that cannot be read in full is
    /// first copied to the same id followed by "-damaged-" and the time; the entries that could be
    /// read stay in the archive.
    explicit FeedbackArchive(const QString& memberUniqueId);

    /// Oldest first. Each has its `form` and its `FormFill`.
    RecordList<LocalArchivedFeedback> entries;

    /// The newest entry; absent when there is none.
    Ref<LocalArchivedFeedback> current() const {
        return entries.empty() ? nullptr : entries.back();
    }
    /// The newest entry while it is open and real.
    Ref<LocalArchivedFeedback> openForm() const;
    /// Writes the stopped entries as they are now. When the archive cannot be written, those of
    /// them that it lacks on the disk go to the waiting list. True when every stopped real form is
    /// on the disk, in the one or the other; `isArchived` tells which.
    bool store();
    /// True when the archive on the disk holds every stopped form.
    bool isArchived() const;
    /// True when the open form, as it is now, is on the disk. Tries the archive first while it
    /// lacks a form. A stopped form that is on the disk nowhere else keeps the open form's place.
    bool storeOpen();
    /// For a form that `store` could not keep anywhere: its copy as it was while open goes, so
    /// that it never comes back as left early. It stays in memory and is written with the next
    /// store.
    void forgetOpenCopy(const QString& fillId);

    /// An id that no other form has, on this device or on another: "form_", the device's counter in
    /// base 4 and the time in milliseconds. A new device's counter starts at a random value. It
    /// reaches the disk with the next `store`.
    static QString newFillId();

private:
    void load(const QVariant& stored);
    void takeWaiting();
    void takeOpenForm();
    void emptySlot();
    /// True when the text is on the disk under its new id.
    bool setAside(const QVariant& stored) const;
    /// The list kept apart under `id`, when it reads whole and, unless `count` is -1, holds that
    /// many forms. One that does not is set aside and then removed.
    std::optional<RecordList<LocalArchivedFeedback>> takeApart(const QString& id,
                                                               qsizetype count = -1) const;
    RecordList<LocalArchivedFeedback> stoppedEntries() const;
    bool keepWaiting(const RecordList<LocalArchivedFeedback>& stopped);
    bool isKeptNowhere(const QString& fillId) const;
    bool storeAlone(const Ref<LocalArchivedFeedback>& entry);

    QString storageId_;
    QString openId_;
    QString waitingId_;
    /// The form that lies under `openId_`; empty when none does.
    QString slotFillId_;
    /// The forms of the archive on the disk, and of the waiting list on the disk.
    QSet<QString> archived_;
    QSet<QString> waiting_;
    /// What the waiting list on the disk was written from.
    QString waitingText_;
};

} // namespace tavelin
