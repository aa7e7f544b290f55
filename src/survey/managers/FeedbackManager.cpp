/*
 * Leads a member's filled forms from their start to the upload. `StartFeedback` appends an open
 * entry to `archive_`, `keepAnswers` and the file methods change it and ask `keeping_` for a
 * delayed write, and `StopFeedback` completes it, stores it and wakes `uploader_`. The uploader
 * shares the archive, so both are replaced together when `userChanged` brings another member. Only
 * the newest entry may be open; a change that comes after a stop goes into a new entry made by
 * `openForm`.
 */
#include "survey/managers/FeedbackManager.h"

#include "foundation/dates/LocalDate.h"
#include "foundation/storage/GlobalStorage.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Log.h"

namespace tavelin {

namespace {

using Header = ProjectFormFillViewModel;

// A location or sampling numbers alone do not count, so a form with nothing else is dropped
// instead of being sent.
bool holdsAnything(const LocalArchivedFeedback& entry) {
    return !entry.form->Items.empty() || !entry.files.empty();
}

/// A null in a field that starts as "" would come back from the archive as the word "null".
QString orEmpty(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

FeedbackManager::FeedbackManager(qint64 resendRate)
    : resendRate_(resendRate),
      recorder_(make<QuestionRecorder>(
          QuestionRecorder::OnRecorded(this, &FeedbackManager::attachRecording))) {
    MyLocation::start();
}

void FeedbackManager::userChanged(const QString& userUniqueId) {
    recorder_->stop();
    recorder_->forget();
    // The same member signs in again: what is on its way goes on, and what was counted stands, so
    // that a form whose request has just failed waits for its time. Cut off, a body may reach the
    // server all the same.
    if (uploader_ && userUniqueId == memberId_) {
        keeping_->now();
        archive_->store();
        uploader_->renewIds();
        return uploader_->restart();
    }
    memberId_ = userUniqueId;
    // Another member's archive: the one place that cuts the uploads under way.
    if (uploader_)
        uploader_->cancel();
    // The last changes of the previous member are written while `archive_` still points to that
    // member's forms.
    keeping_->now();
    archive_->store();
    archive_ = make<FeedbackArchive>(userUniqueId);
    settleFormOfEarlierRun();
    // A reference into the map, so that counts made here are found again when this member returns
    // after another one.
    Ref<UploadCounts>& counts = uploadCounts_[userUniqueId];
    if (!counts)
        counts = make<UploadCounts>();
    // Made after the earlier run's form is settled, so that the restart finds that form already
    // stopped.
    uploader_ =
        make<FeedbackUploader>(archive_, counts, resendRate_, Callback<>(this, [this] {
                                   dispatchEvent(FeedBackEvent(FeedBackEvent::FEEDBACKS_SUBMITED));
                               }));
    uploader_->restart();
}

void FeedbackManager::StartFeedback(const Ref<TodoFormViewModel>& todo, bool itIsReal) {
    const int todoId = todo->Todo->Id;
    // `attachRecording` adds to whichever form is current, so recording ends before a new form
    // takes that place.
    recorder_->stop();
    recorder_->forget();
    const Ref<LocalArchivedFeedback> previous = archive_->current();
    const bool wasOpen = previous && !previous->isCompleted;
    // `append` may complete or remove the previous entry. The id kept here tells
    // `settleFormOfEarlierRun` that this form belongs to the present run and stays open.
    openedFillId_ = append(todoId, todo->FormTitle, !itIsReal)->fillId();
    // `previous` still refers to the entry even if `append` removed it. A removed one is not
    // completed, so only a form stopped as left causes the archive write and the upload.
    const bool previousStopped = wasOpen && previous->isCompleted;
    if (previousStopped)
        archive_->store();
    keeping_->cancel();
    archive_->storeOpen();
    if (previousStopped && uploader_)
        uploader_->restart();
}

void FeedbackManager::updateSamplingTable(quint32 X, quint32 Y) {
    const Ref<Header> header = openForm()->form->FormFill;
    header->SamplingTableX = int(X);
    header->SamplingTableY = int(Y);
}

void FeedbackManager::updateLocation(const Ref<LocationCodeViewModel>& locationCode) {
    // The form gets its own copy, so later changes to the caller's object do not reach it.
    openForm()->form->Location = locationCode->clone();
}

bool FeedbackManager::StopFeedback(const Answers& answeredQuestions, bool isCompleted) {
    recorder_->stop();
    recorder_->forget();
    const int status = isCompleted ? Header::completed : Header::left;
    // Runs before the comparison below, so that a null and an empty text do not differ only by
    // what the archive would make of them.
    for (const Ref<ProjectFormFillFormItemViewModel>& answer : answeredQuestions) {
        answer->Value = orEmpty(answer->Value);
        answer->Description = orEmpty(answer->Description);
    }
    // A second stop with the same status and answers makes no second form. It only tries the disk
    // again, and also succeeds when the server has the form. With another status or other answers,
    // `openForm` starts a new entry beside the stopped one.
    const Ref<LocalArchivedFeedback> last = currentForm();
    if (last->isCompleted && last->form->FormFill->ProjectFormFillStatusType == status &&
        last->form->Items == answeredQuestions)
        return storeStoppedForm() || last->isOnTheServer();

    const Ref<LocalArchivedFeedback> entry = openForm();
    Header& header = *entry->form->FormFill;
    header.DeviceEndDateTime = LocalDate::date();
    header.ProjectFormFillStatusType = status;
    if (header.GPSRequired) {
        header.GPSLatitudeEnd = MyLocation::GPSLatitude();
        header.GPSLongitudeEnd = MyLocation::GPSLongitude();
    }
    entry->form->Items = answeredQuestions;
    entry->isCompleted = true;

    // The disk comes before the upload, but a failed write does not hold the upload back: the form
    // goes from memory.
    const bool isOnDisk = storeStoppedForm();
    if (!isOnDisk)
        Log::warning("The form " + entry->fillId() + " is not on the disk yet");
    if (uploader_ && !entry->isLocalDemo)
        uploader_->restart();
    return isOnDisk;
}

void FeedbackManager::keepAnswers(const Answers& answers) {
    const Ref<LocalArchivedFeedback> entry = archive_->current();
    // Works on the current entry directly instead of through `openForm`, so late answers never
    // open a new form. Unchanged answers cost no write and leave the end time as it was.
    if (!entry || entry->isCompleted || entry->isLocalDemo || entry->form->Items == answers)
        return;
    for (const Ref<ProjectFormFillFormItemViewModel>& answer : answers) {
        answer->Value = orEmpty(answer->Value);
        answer->Description = orEmpty(answer->Description);
    }
    entry->form->Items = answers;
    Header& header = *entry->form->FormFill;
    // Updated with every change, so that a form that is never stopped still carries the time and
    // place of its last answer.
    header.DeviceEndDateTime = LocalDate::date();
    header.GPSLatitudeEnd = MyLocation::GPSLatitude();
    header.GPSLongitudeEnd = MyLocation::GPSLongitude();
    keepSoon();
}

bool FeedbackManager::isTheLastFormReal() const {
    const Ref<LocalArchivedFeedback> entry = archive_->current();
    // With no form at all the answer is true.
    return !entry || !entry->isLocalDemo;
}

bool FeedbackManager::deleteLastFeedback() {
    recorder_->stop();
    if (archive_->entries.empty())
        return false;
    // Takes the newest entry, open or stopped, out of memory; nothing is written here.
    archive_->entries.pop_back();
    return true;
}

void FeedbackManager::recordSound(const Ref<FormItemGenerationDataViewModel>& question,
                                  bool continues) {
    recorder_->record(question->Item->Id, continues);
}

bool FeedbackManager::attachFileForCurrenQuestion(
    const QByteArray& byte, const QString& extention,
    const Ref<FormItemGenerationDataViewModel>& question) {
    // "jpg" becomes ".jpg", while a text that has a dot anywhere stays as it is.
    return addFile(byte, extention.contains(u'.') ? extention : u'.' + extention,
                   question->Item->Id);
}

bool FeedbackManager::attachLateFile(const QString& fillId, const QByteArray& byte,
                                     const QString& extention,
                                     const Ref<FormItemGenerationDataViewModel>& question) {
    // Looked up by id, because another form may have become the current one by the time the file
    // arrives.
    const auto entry = std::find_if(archive_->entries.begin(), archive_->entries.end(),
                                    [&](const auto& each) { return each->fillId() == fillId; });
    if (entry == archive_->entries.end()) {
        Log::warning("A file has arrived for the form " + fillId + ", which is gone");
        return false;
    }
    const FailedWrite failure = (*entry)->addFile(
        byte, extention.contains(u'.') ? extention : u'.' + extention, question->Item->Id);
    if (!failure.isEmpty()) {
        writeError_ = failure;
        return false;
    }
    // An open form is written with the delayed write for open forms; a stopped one lies in the
    // archive, which is written at once.
    if (!(*entry)->isCompleted) {
        keepSoon();
        return true;
    }
    archive_->store();
    // A form that the server has already taken sends its files on the next pass.
    if (uploader_ && !(*entry)->isLocalDemo)
        uploader_->restart();
    return true;
}

QString FeedbackManager::currentFillId() const {
    const Ref<LocalArchivedFeedback> entry = archive_->current();
    return entry ? entry->fillId() : QString();
}

PageData FeedbackManager::pageData(const std::optional<std::vector<int>>& includes) {
    PageData page;
    // The two counts cover just the rows of this call, so they change with `includes`.
    completedForms_ = canseledForms_ = 0;
    for (auto entry = archive_->entries.rbegin(); entry != archive_->entries.rend(); ++entry) {
        const Header& header = *(*entry)->form->FormFill;
        // Without `includes` every form is listed; an empty list lets none through.
        if (includes && std::count(includes->begin(), includes->end(), header.TodoId) == 0)
            continue;
        page.links1.push_back((*entry)->linkData());
        // An open form has the status `left` from its start, so it counts among `canseledForms_`.
        ++(header.ProjectFormFillStatusType == Header::completed ? completedForms_
                                                                 : canseledForms_);
    }
    return page;
}

Ref<LocalArchivedFeedback> FeedbackManager::append(int todoId, const QString& todoName,
                                                   bool isDemo) {
    auto entry = make<LocalArchivedFeedback>();
    entry->isLocalDemo = isDemo;
    entry->form->Location = nullptr;
    Header& header = *entry->form->FormFill;
    header.TodoId = todoId;
    header.TodoName = orEmpty(todoName);
    // Until a stop says otherwise the form counts as left early, which is what a later run finds
    // if this one ends first.
    header.ProjectFormFillStatusType = Header::left;
    header.DeviceUniqueId = FeedbackArchive::newFillId();
    header.DeviceStartDateTime = LocalDate::date();
    header.GPSRequired = true;
    header.GPSLatitudeStart = MyLocation::GPSLatitude();
    header.GPSLongitudeStart = MyLocation::GPSLongitude();

    const Ref<LocalArchivedFeedback> last = archive_->current();
    // A real open form with answers or files is stopped and stays. An empty open form, or a demo
    // whether stopped or not, is removed. A stopped real form is left alone. This keeps the open
    // form last, where the archive looks for it.
    if (last && !last->isCompleted && !last->isLocalDemo && holdsAnything(*last))
        stopAsLeft(*last);
    else if (last && (!last->isCompleted || last->isLocalDemo))
        archive_->entries.pop_back();
    archive_->entries.push_back(entry);
    return entry;
}

Ref<LocalArchivedFeedback> FeedbackManager::currentForm() const {
    Ref<LocalArchivedFeedback> entry = archive_->current();
    // An entry that is returned may be stopped already; callers that want to change it use
    // `openForm`.
    if (!entry)
        throw TextMessage("No form is open. Call StartFeedback first.");
    return entry;
}

Ref<LocalArchivedFeedback> FeedbackManager::openForm() {
    Ref<LocalArchivedFeedback> last = currentForm();
    if (!last->isCompleted)
        return last;
    // `append` removes a stopped demo from the archive; `last` keeps that entry alive, so this
    // reference stays valid for the copying below.
    const Header& stopped = *last->form->FormFill;
    Ref<LocalArchivedFeedback> entry = append(stopped.TodoId, stopped.TodoName, last->isLocalDemo);
    entry->form->FormFill->SamplingTableX = stopped.SamplingTableX;
    entry->form->FormFill->SamplingTableY = stopped.SamplingTableY;
    if (last->form->Location)
        entry->form->Location = last->form->Location->clone();
    return entry;
}

void FeedbackManager::settleFormOfEarlierRun() {
    const Ref<LocalArchivedFeedback> last = archive_->current();
    // A form opened in this run stays open, for instance when its member signs in again after
    // another one.
    if (!last || last->isCompleted || last->fillId() == openedFillId_)
        return;
    if (last->isLocalDemo || !holdsAnything(*last))
        archive_->entries.pop_back();
    else
        stopAsLeft(*last);
    archive_->store();
}

// Changes the entry in memory only; the caller has to store the archive afterwards.
void FeedbackManager::stopAsLeft(LocalArchivedFeedback& entry) {
    Header& header = *entry.form->FormFill;
    header.ProjectFormFillStatusType = Header::left;
    // Files alone leave no time of a last answer.
    if (!header.DeviceEndDateTime)
        header.DeviceEndDateTime = header.DeviceStartDateTime;
    entry.isCompleted = true;
    Log::warning("The form " + entry.fillId() + " was never stopped, and goes as left early");
}

void FeedbackManager::keepSoon() {
    // Not at every keystroke: a form of many answers takes a while to write.
    keeping_->soon();
}

void FeedbackManager::keepOpen() {
    // False also when a stopped form still needs the open form's place, so the attempt is repeated
    // later.
    if (!archive_->storeOpen())
        keeping_->retryLater();
}

bool FeedbackManager::storeStoppedForm() {
    keeping_->cancel();
    // A failure leaves what the disk holds: the form's open copy stays until the form lies
    // elsewhere, or the server has it and its files.
    const bool isKept = archive_->store();
    // `store` can succeed with the form in the waiting list only. Then the error is noted although
    // the result is true, and no retry is set, since the form is on the disk.
    if (!archive_->isArchived())
        writeError_ = GlobalStorage::writeError();
    if (!isKept)
        keeping_->retryLater();
    return isKept;
}

bool FeedbackManager::addFile(const QByteArray& bytes, const QString& extension, int formItemId) {
    // After a stop this opens a new form for the file, and it throws when there is no entry at
    // all.
    const FailedWrite failure = openForm()->addFile(bytes, extension, formItemId);
    if (!failure.isEmpty())
        writeError_ = failure;
    else
        keepSoon();
    return failure.isEmpty();
}

void FeedbackManager::attachRecording(int formItemId, const QByteArray& wave) {
    // Without an entry `addFile` would throw.
    if (!archive_->current())
        return;
    // A recording is written at once instead of with the delay. If the file cannot be added, the
    // event hands its bytes to the listeners.
    if (addFile(wave, ".wav", formItemId))
        keeping_->now();
    else
        dispatchEvent(RecordingLostEvent(formItemId, wave));
}

} // namespace tavelin
