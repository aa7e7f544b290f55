#include "survey/managers/FeedbackArchive.h"

#include "foundation/dates/LocalDate.h"
#include "foundation/storage/GlobalStorage.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

constexpr const char* id_feedbacks = "id_feedbacks";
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
    if (const QVariant stored = GlobalStorage::load(storageId_); stored.isValid())
        load(stored);
}

bool FeedbackArchive::store() {
    if (storageId_.isEmpty())
        return false;
    // Most upload passes change nothing, and the write is what takes the time.
    const QString text = JSONParser::stringify(entries);
    if (GlobalStorage::writeError().isEmpty() && GlobalStorage::load(storageId_).toString() == text)
        return true;
    return GlobalStorage::save(storageId_, text);
}

QString FeedbackArchive::newFillId() {
    const quint32 last = toUint32(GlobalStorage::load(id_lastArchivedFeedbackId).toDouble());
    const quint32 counter = (last == 0 ? firstCounter() : last) + 1;
    GlobalStorage::save(id_lastArchivedFeedbackId, counter, false);
    return "form_" + QString::number(counter, 4) + QString::number(LocalDate::date().time());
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
