#include "survey/managers/FeedbackArchive.h"

#include "foundation/dates/LocalDate.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

constexpr const char* id_feedbacks = "id_feedbacks";
constexpr const char* id_openFeedback = "id_openFeedback";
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

} // namespace

FeedbackArchive::FeedbackArchive(const QString& memberUniqueId) {
    if (memberUniqueId.isEmpty())
        return;
    storageId_ = id_feedbacks + (u'-' + memberUniqueId);
    openId_ = id_openFeedback + (u'-' + memberUniqueId);
    if (const QVariant stored = GlobalStorage::load(storageId_); stored.isValid())
        load(stored);
    takeOpenForm();
}

Ref<LocalArchivedFeedback> FeedbackArchive::openForm() const {
    const Ref<LocalArchivedFeedback> last = current();
    return last && !last->isCompleted && !last->isLocalDemo ? last : nullptr;
}

bool FeedbackArchive::store() {
    if (storageId_.isEmpty())
        return false;
    RecordList<LocalArchivedFeedback> stopped = entries;
    const bool isOpen = current() && !current()->isCompleted;
    if (isOpen)
        stopped.pop_back();
    // Most upload passes change nothing; the store writes a text that it holds already no more.
    if (!GlobalStorage::saveText(storageId_, JSONParser::stringifyUtf8(stopped)))
        return false;
    holdsStopped_ = false;
    // A form that has just joined the archive may stay where it lay while open, which costs a
    // write less; the next form takes that place, and a start passes over it. One that was
    // dropped must go.
    const auto isSlotForm = [&](const Ref<LocalArchivedFeedback>& entry) {
        return entry->fillId() == slotFillId_;
    };
    if (!isOpen && !slotFillId_.isEmpty() &&
        std::none_of(stopped.begin(), stopped.end(), isSlotForm))
        emptySlot();
    return true;
}

bool FeedbackArchive::storeOpen() {
    if (storageId_.isEmpty())
        return false;
    // A stopped form in the open form's place goes to the archive first.
    if (holdsStopped_ && !store())
        return false;
    const Ref<LocalArchivedFeedback> open = openForm();
    if (open)
        return storeAlone(open, GlobalStorage::IfUnwritten::KeepOlder);
    if (!slotFillId_.isEmpty())
        emptySlot();
    return slotFillId_.isEmpty();
}

bool FeedbackArchive::keepStopped() {
    const Ref<LocalArchivedFeedback> last = current();
    if (storageId_.isEmpty() || !last || !last->isCompleted || last->isLocalDemo)
        return false;
    holdsStopped_ = true;
    return storeAlone(last, GlobalStorage::IfUnwritten::RemoveOlder);
}

bool FeedbackArchive::storeAlone(const Ref<LocalArchivedFeedback>& entry,
                                 GlobalStorage::IfUnwritten ifUnwritten) {
    slotFillId_ = entry->fillId();
    const RecordList<LocalArchivedFeedback> alone{entry};
    return GlobalStorage::saveApart(openId_, JSONParser::stringify(alone), ifUnwritten);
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

void FeedbackArchive::load(const QVariant& stored) {
    const QString text = stored.toString();
    const bool isList = QStringView(text).trimmed().startsWith(u'[') &&
                        failureOf([&] { JSONParser::parse(text, entries); }).isEmpty();
    if (isList && std::erase_if(entries, isUnusable) == 0)
        return;
    setAside(stored);
    store();
}

void FeedbackArchive::emptySlot() {
    if (GlobalStorage::removeApart(openId_))
        slotFillId_.clear();
}

void FeedbackArchive::takeOpenForm() {
    const QVariant stored = GlobalStorage::loadApart(openId_);
    if (!stored.isValid())
        return;
    RecordList<LocalArchivedFeedback> kept;
    const bool isRead = failureOf([&] { JSONParser::parse(stored.toString(), kept); }).isEmpty() &&
                        kept.size() == 1 && !isUnusable(kept.front());
    if (!isRead) {
        setAside(stored);
        GlobalStorage::removeApart(openId_);
        return;
    }
    const Ref<LocalArchivedFeedback>& entry = kept.front();
    slotFillId_ = entry->fillId();
    // The archive has it already when only the removal of this copy did not happen.
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const auto& each) { return each->fillId() == entry->fillId(); }))
        return;
    entries.push_back(entry);
    // Its store failed after it was stopped.
    if (entry->isCompleted) {
        holdsStopped_ = true;
        store();
    }
}

void FeedbackArchive::setAside(const QVariant& stored) const {
    qint64 stamp = Date::now().time();
    const auto id = [&] { return storageId_ + "-damaged-" + QString::number(stamp); };
    while (GlobalStorage::load(id()).isValid())
        ++stamp;
    GlobalStorage::save(id(), stored);
    Log::warning(QStringLiteral("The stored filled forms cannot all be read. Their text is kept "
                                "under an id that ends in -damaged-%1")
                     .arg(stamp));
}

} // namespace tavelin
