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
    /// "" there are none and nothing is ever stored. All three places are read before any is
    /// written, so that a write that fails finds the others as they were. A stored text that cannot
    /// be read in full is first copied to the same id followed by "-damaged-" and the time, and is
    /// written over only once that copy is on the disk; the entries that could be read stay in the
    /// archive.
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
    ///
    /// A form that the server has taken is never sent again in this run, whatever archive of the
    /// member is loaded later. Until the archive on the disk records it, a mark of
    /// `ServerHeldForms` says so to later runs, and a start takes it over every other place that
    /// holds the form.
    bool store();
    /// True when the archive on the disk holds every stopped form.
    bool isArchived() const;
    /// True when forms wait on the disk, in the list kept apart, for the archive to take them.
    bool isWaiting() const { return !waiting_.isEmpty() && !isArchived(); }
    /// True when the open form, as it is now, is on the disk. Tries the archive first while it
    /// lacks a form. A stopped form that is on the disk nowhere else keeps the open form's place,
    /// where it lies as it was while open: should the application end before a store succeeds, the
    /// next start sends it as left early.
    bool storeOpen();

    /// An id that no other form has, on this device or on another: "form_", the device's counter in
    /// base 4 and the time in milliseconds. A new device's counter starts at a random value. It
    /// reaches the disk with the next `store`.
    static QString newFillId();

private:
    /// What one of the three places holds; `unread` is its stored text when some of it could not
    /// be read.
    struct Place {
        RecordList<LocalArchivedFeedback> entries;
        QVariant unread;
    };
    Place readArchive() const;
    /// The list kept apart under `id`; unread unless it reads whole and, unless `count` is -1,
    /// holds that many forms.
    Place readApart(const QString& id, qsizetype count = -1) const;
    /// The one place that decides, from what the disk holds, which forms there are and where each
    /// of them lies.
    void settle(Place archive, Place waiting, Place open);
    /// True when nothing unread lies under that id kept apart, or its text lies aside on the disk
    /// now; until then the id is not written.
    bool isClear(const QString& id);
    void emptySlot();
    /// True when the text is on the disk under `asideId`, which is made when it is empty.
    bool setAside(const QVariant& stored, QString& asideId) const;
    RecordList<LocalArchivedFeedback> stoppedEntries() const;
    bool storeStopped(const RecordList<LocalArchivedFeedback>& stopped);
    /// Marks the forms that the server has and the archive on the disk does not say so, and
    /// takes off the disk the marks of those that it does.
    void markSent();
    /// What the server is known to have, from this run and from marks, overrules the disk.
    void applySent();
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
    /// The forms that the archive on the disk holds as sent.
    QSet<QString> sentOnDisk_;
    /// The archive's text as it was read, while some of it could not be, until its copy lies
    /// aside on the disk; until then the archive is not written over.
    QVariant unreadArchive_;
    QString archiveAsideId_;
    struct Unread {
        QVariant text;
        QString asideId;
    };
    /// By id kept apart.
    QHash<QString, Unread> unreadApart_;
};

} // namespace tavelin
