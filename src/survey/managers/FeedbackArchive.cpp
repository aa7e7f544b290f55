#include "survey/managers/FeedbackArchive.h"

#include "foundation/dates/LocalDate.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "survey/managers/ServerHeldForms.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

constexpr const char* id_feedbacks = "id_feedbacks";
constexpr const char* id_openFeedback = "id_openFeedback";
constexpr const char* id_waitingFeedbacks = "id_waitingFeedbacks";
constexpr const char* id_lastArchivedFeedbackId = "id_lastArchivedFeedbackId";

/// Drawn once for each device, so that two devices that finish a form in the same millisecond
/// still send two ids. Above the 200 of the devices that counted from there, and far enough below
/// the 32 bits for the counter never to wrap.
quint32 firstCounter() {
    return 200 + QRandomGenerator::system()->bounded(quint32(1) << 30);
}

bool isUnusable(const Ref<LocalArchivedFeedback>& entry) {
    return !entry->form || !entry->form->FormFill || entry->fillId().isEmpty();
}

bool holds(const RecordList<LocalArchivedFeedback>& entries, const QString& fillId) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& each) { return each->fillId() == fillId; });
}

} // namespace

FeedbackArchive::FeedbackArchive(const QString& memberUniqueId) {
    if (memberUniqueId.isEmpty())
        return;
    storageId_ = id_feedbacks + (u'-' + memberUniqueId);
    openId_ = id_openFeedback + (u'-' + memberUniqueId);
    waitingId_ = id_waitingFeedbacks + (u'-' + memberUniqueId);
    // Nothing is written before all three are read: on a full disk a write falls back on another
    // place, which must not be written over before its forms are known.
    Place archive = readArchive();
    Place waiting = readApart(waitingId_);
    Place open = readApart(openId_, 1);
    if (waiting.unread.isValid())
        unreadApart_[waitingId_] = {waiting.unread};
    if (open.unread.isValid())
        unreadApart_[openId_] = {open.unread};
    settle(std::move(archive), std::move(waiting), std::move(open));
    for (const QString& id : {waitingId_, openId_}) {
        if (unreadApart_.contains(id) && isClear(id))
            GlobalStorage::removeApart(id);
    }
    const bool isSentUnrecorded =
        std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry->isSent && entry->isCompleted && !sentOnDisk_.contains(entry->fillId());
        });
    if (!isArchived() || unreadArchive_.isValid() || isSentUnrecorded)
        store();
}

Ref<LocalArchivedFeedback> FeedbackArchive::openForm() const {
    const Ref<LocalArchivedFeedback> last = current();
    return last && !last->isCompleted && !last->isLocalDemo ? last : nullptr;
}

RecordList<LocalArchivedFeedback> FeedbackArchive::stoppedEntries() const {
    RecordList<LocalArchivedFeedback> stopped = entries;
    if (current() && !current()->isCompleted)
        stopped.pop_back();
    return stopped;
}

bool FeedbackArchive::isArchived() const {
    const RecordList<LocalArchivedFeedback> stopped = stoppedEntries();
    return std::all_of(stopped.begin(), stopped.end(), [&](const auto& entry) {
        return entry->isLocalDemo || archived_.contains(entry->fillId());
    });
}

bool FeedbackArchive::store() {
    if (storageId_.isEmpty())
        return false;
    const RecordList<LocalArchivedFeedback> stopped = stoppedEntries();
    // Those that the disk records need no word in memory: any archive loaded later has them.
    for (const Ref<LocalArchivedFeedback>& entry : stopped) {
        if (entry->isSent && !sentOnDisk_.contains(entry->fillId()))
            ServerHeldForms::remember(entry->fillId(),
                                      entry->form->FormFill->ProjectFormFillStatusType);
    }
    const bool isKept = storeStopped(stopped);
    markSent();
    return isKept;
}

void FeedbackArchive::markSent() {
    for (const Ref<LocalArchivedFeedback>& entry : entries) {
        if (!entry->isSent || !entry->isCompleted || entry->isLocalDemo)
            continue;
        if (sentOnDisk_.contains(entry->fillId()))
            ServerHeldForms::unmark(entry->fillId());
        else
            ServerHeldForms::mark(entry->fillId(),
                                  entry->form->FormFill->ProjectFormFillStatusType);
    }
    // A form that the server has whole, files and all, needs no open copy, which would send it
    // again as left early.
    if (!slotFillId_.isEmpty() && !(openForm() && openForm()->fillId() == slotFillId_) &&
        std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry->fillId() == slotFillId_ && entry->isOnTheServer();
        }))
        emptySlot();
}

void FeedbackArchive::applySent() {
    for (const Ref<LocalArchivedFeedback>& entry : entries) {
        const std::optional<int> status = ServerHeldForms::statusOf(entry->fillId());
        if (!status || entry->isSent)
            continue;
        entry->isSent = true;
        entry->isCompleted = true;
        entry->form->FormFill->ProjectFormFillStatusType = *status;
    }
}

bool FeedbackArchive::storeStopped(const RecordList<LocalArchivedFeedback>& stopped) {
    // What could not be read is all there is of it until its copy lies aside.
    if (unreadArchive_.isValid() && !setAside(unreadArchive_, archiveAsideId_))
        return keepWaiting(stopped);
    unreadArchive_.clear();
    // Most upload passes change nothing; the store writes a text that it holds already no more.
    if (!GlobalStorage::saveText(storageId_, JSONParser::stringifyUtf8(stopped)))
        return keepWaiting(stopped);
    archived_.clear();
    sentOnDisk_.clear();
    for (const Ref<LocalArchivedFeedback>& entry : stopped) {
        archived_.insert(entry->fillId());
        if (entry->isSent)
            sentOnDisk_.insert(entry->fillId());
    }
    if (!waiting_.isEmpty() && GlobalStorage::removeApart(waitingId_))
        waiting_.clear();
    // A form that has just joined the archive may stay where it lay while open, which costs a
    // write less; the next form takes that place, and a start passes over it. One that was
    // dropped must go.
    const bool isOpen = stopped.size() != entries.size();
    if (!isOpen && !slotFillId_.isEmpty() && !archived_.contains(slotFillId_))
        emptySlot();
    return true;
}

bool FeedbackArchive::keepWaiting(const RecordList<LocalArchivedFeedback>& stopped) {
    RecordList<LocalArchivedFeedback> lacking;
    QSet<QString> ids;
    for (const Ref<LocalArchivedFeedback>& entry : stopped) {
        if (!entry->isLocalDemo && !archived_.contains(entry->fillId())) {
            lacking.push_back(entry);
            ids.insert(entry->fillId());
        }
    }
    if (lacking.empty())
        return true;
    const QString text = JSONParser::stringify(lacking);
    // A failed write leaves the list that was there, whose forms still wait. The same text again
    // costs no write, unless its file has gone from the disk.
    if (!isClear(waitingId_) ||
        !GlobalStorage::saveApart(waitingId_, text, GlobalStorage::IfUnwritten::KeepOlder))
        return false;
    waiting_ = std::move(ids);
    return true;
}

bool FeedbackArchive::isKeptNowhere(const QString& fillId) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry->fillId() == fillId && entry->isCompleted && !entry->isLocalDemo &&
               !archived_.contains(fillId) && !waiting_.contains(fillId) && !entry->isOnTheServer();
    });
}

bool FeedbackArchive::storeOpen() {
    if (storageId_.isEmpty())
        return false;
    if (!isArchived())
        store();
    // What lies there is all that the disk has of a stopped form.
    if (!slotFillId_.isEmpty() && isKeptNowhere(slotFillId_))
        return false;
    const Ref<LocalArchivedFeedback> open = openForm();
    if (open)
        return storeAlone(open);
    if (!slotFillId_.isEmpty())
        emptySlot();
    return slotFillId_.isEmpty();
}

bool FeedbackArchive::storeAlone(const Ref<LocalArchivedFeedback>& entry) {
    if (!isClear(openId_))
        return false;
    slotFillId_ = entry->fillId();
    const RecordList<LocalArchivedFeedback> alone{entry};
    return GlobalStorage::saveApart(openId_, JSONParser::stringify(alone));
}

QString FeedbackArchive::newFillId() {
    const quint32 last = toUint32(GlobalStorage::load(id_lastArchivedFeedbackId).toDouble());
    const quint32 counter = (last == 0 ? firstCounter() : last) + 1;
    GlobalStorage::save(id_lastArchivedFeedbackId, counter, false);
    QString id = "form_" + QString::number(counter, 4) + QString::number(LocalDate::date().time());
    // Every form of the archive keeps it, and joining leaves room to grow.
    id.squeeze();
    return id;
}

FeedbackArchive::Place FeedbackArchive::readArchive() const {
    Place place;
    const QVariant stored = GlobalStorage::load(storageId_);
    if (!stored.isValid())
        return place;
    const QString text = stored.toString();
    const bool isList = QStringView(text).trimmed().startsWith(u'[') &&
                        failureOf([&] { JSONParser::parse(text, place.entries); }).isEmpty();
    if (std::erase_if(place.entries, isUnusable) != 0 || !isList)
        place.unread = stored;
    return place;
}

void FeedbackArchive::emptySlot() {
    if (isClear(openId_) && GlobalStorage::removeApart(openId_))
        slotFillId_.clear();
}

FeedbackArchive::Place FeedbackArchive::readApart(const QString& id, qsizetype count) const {
    Place place;
    const QVariant stored = GlobalStorage::loadApart(id);
    if (!stored.isValid())
        return place;
    const bool isRead =
        failureOf([&] { JSONParser::parse(stored.toString(), place.entries); }).isEmpty() &&
        (count < 0 || place.entries.size() == size_t(count)) &&
        std::none_of(place.entries.begin(), place.entries.end(), isUnusable);
    if (!isRead) {
        place.entries.clear();
        place.unread = stored;
    }
    return place;
}

void FeedbackArchive::settle(Place archive, Place waiting, Place open) {
    // The archive's forms are on the disk, even those of a text that could not all be read.
    entries = std::move(archive.entries);
    unreadArchive_ = std::move(archive.unread);
    // What this run saved and could not write is read from memory: only a mark is sure to last.
    const bool isOnDisk = GlobalStorage::writeError().isEmpty();
    for (const Ref<LocalArchivedFeedback>& entry : entries) {
        archived_.insert(entry->fillId());
        if (entry->isSent && isOnDisk)
            sentOnDisk_.insert(entry->fillId());
    }
    // A waiting form that the archive has already is one whose list was not removed in time.
    for (const Ref<LocalArchivedFeedback>& entry : waiting.entries) {
        waiting_.insert(entry->fillId());
        if (entry->isCompleted && !holds(entries, entry->fillId()))
            entries.push_back(entry);
    }
    // The open form's place holds the form of the last run, or a stopped form as it was while
    // open, until the next form comes: a start passes over one that lies elsewhere too. Earlier
    // versions also kept a stopped form here whose store had failed.
    if (!open.entries.empty()) {
        const Ref<LocalArchivedFeedback>& entry = open.entries.front();
        slotFillId_ = entry->fillId();
        if (!holds(entries, entry->fillId()))
            entries.push_back(entry);
    }
    applySent();
}

bool FeedbackArchive::isClear(const QString& id) {
    const auto unread = unreadApart_.find(id);
    if (unread == unreadApart_.end())
        return true;
    // Until its text lies aside on the disk, the list under `id` is all there is of it.
    if (!setAside(unread->text, unread->asideId))
        return false;
    unreadApart_.erase(unread);
    return true;
}

bool FeedbackArchive::setAside(const QVariant& stored, QString& asideId) const {
    // A text that waits for the disk is in memory under its id already, and is written again.
    if (asideId.isEmpty()) {
        qint64 stamp = Date::now().time();
        const auto id = [&] { return storageId_ + "-damaged-" + QString::number(stamp); };
        while (GlobalStorage::load(id()).isValid())
            ++stamp;
        asideId = id();
        Log::warning(QStringLiteral("The stored filled forms cannot all be read. Their text is "
                                    "kept under an id that ends in -damaged-%1")
                         .arg(stamp));
    }
    return GlobalStorage::save(asideId, stored);
}

} // namespace tavelin
