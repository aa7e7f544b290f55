#include "survey/managers/FeedbackUploader.h"

#include "content/pages/Contents.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "survey/rest/ErrorEnum.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

qint64 now() {
    return service<Clock>().elapsed();
}

} // namespace

FeedbackUploader::FeedbackUploader(Ref<FeedbackArchive> archive, Ref<UploadCounts> counts,
                                   qint64 resendRate, Callback<> onSubmitted)
    : archive_(std::move(archive)),
      counts_(std::move(counts)),
      resendRate_(resendRate),
      onSubmitted_(std::move(onSubmitted)),
      attachments_(make<AttachmentUploader>(archive_, counts_, service_submit_)) {
    service_submit_->addEventListener(RestEvent::SERVER_RESULT, this, &FeedbackUploader::submitted);
    service_submit_->addEventListener(RestEvent::SERVER_ERROR, this, &FeedbackUploader::refused);
    service_submit_->addEventListener(RestEvent::CONNECTION_ERROR, this,
                                      &FeedbackUploader::unanswered);
}

qint64 FeedbackUploader::mostBytes() {
    const qint32 bytes = toInt32(Contents::config().number("feedBackSendMaxBytes").value_or(0));
    return bytes > 0 ? bytes : 256 * 1024;
}

void FeedbackUploader::restart() {
    // Cut off, a large request on a slow line would start again from nothing at every stop, and
    // its body may reach the server all the same. The next request follows its end.
    if (!sending_.empty())
        return;
    const bool anyWaiting =
        std::any_of(archive_->entries.begin(), archive_->entries.end(),
                    [](const Ref<LocalArchivedFeedback>& entry) { return entry->awaitsUpload(); });
    if (anyWaiting)
        sendNext();
    else
        attachments_->pass();
}

void FeedbackUploader::renewIds() {
    service_submit_->sendAs(*make<FeedbackSubmitFilledForms>());
}

void FeedbackUploader::cancel() {
    service_submit_->cansel();
    nextRequest_.stop();
    sending_.clear();
    attachments_->cancel();
}

void FeedbackUploader::sendNext() {
    // One request at a time; the end of the one under way brings the next.
    if (!sending_.empty())
        return;
    const qint64 time = now();
    const qint64 mostBytes = FeedbackUploader::mostBytes();
    RecordList<ProjectFormFillFormViewModel> batch;
    Ref<ProjectFormFillFormViewModel> single;
    // The brackets of the list, and a comma before each form but the first.
    qint64 bytes = 1;
    bool isFull = false;
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (!entry->awaitsUpload())
            continue;
        const UploadCounts::Form& counted = counts_->forms[entry->fillId()];
        if (counted.retryAt && *counted.retryAt > time)
            continue;
        if (counted.alone) {
            if (!single)
                single = entry->form;
            continue;
        }
        if (isFull)
            continue;
        const qint64 size = sizeOf(*entry) + 1;
        if (!batch.empty() && bytes + size > mostBytes) {
            isFull = true;
            continue;
        }
        batch.push_back(entry->form);
        bytes += size;
    }
    if (batch.empty() && single)
        batch.push_back(single);
    if (batch.empty())
        return waitForNext(time);

    nextRequest_.stop();
    int unanswered = 0;
    for (const Ref<ProjectFormFillFormViewModel>& form : batch) {
        sending_.push_back(form->FormFill->DeviceUniqueId);
        unanswered = std::max(unanswered, counts_->forms[sending_.back()].unanswered);
    }
    qint64 wait = RestService::requestDeadline();
    for (int i = 0; i < unanswered && wait < longestWait * RestService::requestDeadline(); ++i)
        wait *= 2;
    service_submit_->setDeadline(wait);
    service_submit_->load(batch);
}

void FeedbackUploader::waitForNext(qint64 time) {
    std::optional<qint64> next;
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        const auto counted = counts_->forms.find(entry->fillId());
        if (entry->awaitsUpload() && counted != counts_->forms.end() && counted->second.retryAt)
            next = std::min(next.value_or(*counted->second.retryAt), *counted->second.retryAt);
    }
    if (!next)
        return nextRequest_.stop();
    nextRequest_.startOnce(std::max<qint64>(*next - time, 0), {this, &FeedbackUploader::sendNext});
}

void FeedbackUploader::submitted() {
    const QVariantMap accepted = service_submit_->accepted();
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->awaitsUpload() && accepted.contains(entry->fillId())) {
            entry->isSent = true;
            // A sent form never waits again, and what is kept of it must not grow with the archive.
            counts_->sent(entry->fillId());
        }
    }
    // A stored reply stands in for one that did not come.
    failed(!service_submit_->replacedAFailure());
    attachments_->pass();
    onSubmitted_();
    sendNext();
}

void FeedbackUploader::refused(const RestEvent& failure) {
    Log::debug(QStringLiteral("The submission failed with code %1").arg(failure.errorCode));
    failed(true);
    // A form that the server will never take must not hold back the files of those it has taken.
    if (!ErrorEnum::signsOut(failure.errorCode))
        attachments_->pass();
    sendNext();
}

void FeedbackUploader::unanswered() {
    // A proxy's page for a body too large, a gateway's, a hang-up: a form that always brings
    // one of these must be left out as surely as one that the server refuses.
    failed(false);
    sendNext();
}

void FeedbackUploader::failed(bool answered) {
    const QStringList sent = std::exchange(sending_, {});
    // A body that the line still held may yet reach the server: the form waits its time.
    const qint64 retryAt = now() + resendRate_;
    QStringList alone;
    for (const QString& fillId : sent) {
        if (!isWaiting(fillId))
            continue;
        UploadCounts::Form& counted = counts_->forms[fillId];
        counted.retryAt = retryAt;
        counted.unanswered = answered ? 0 : counted.unanswered + 1;
        if (sent.size() >= 2 && !counted.alone && ++counted.failures >= failuresBeforeSingles)
            alone.push_back(fillId);
    }
    if (alone.isEmpty())
        return;
    Log::warning(QStringLiteral("%1 forms go one by one after %2 failed submissions")
                     .arg(alone.size())
                     .arg(failuresBeforeSingles));
    for (const QString& fillId : alone) {
        UploadCounts::Form& counted = counts_->forms[fillId];
        counted.alone = true;
        // They have not yet had a request of their own.
        counted.retryAt.reset();
    }
}

bool FeedbackUploader::isWaiting(const QString& fillId) const {
    return std::any_of(archive_->entries.begin(), archive_->entries.end(),
                       [&](const Ref<LocalArchivedFeedback>& entry) {
                           return entry->fillId() == fillId && entry->awaitsUpload();
                       });
}

qint64 FeedbackUploader::sizeOf(const LocalArchivedFeedback& entry) {
    qint64& size = counts_->forms[entry.fillId()].size;
    if (size == 0)
        size = JSONParser::stringifyUtf8(entry.form).size();
    return size;
}

} // namespace tavelin
