#include "survey/managers/FeedbackUploader.h"

#include "content/pages/Contents.h"
#include "runtime/core/Numbers.h"
#include "survey/rest/ErrorEnum.h"

namespace tavelin {

FeedbackUploader::FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate,
                                   Callback<> onSubmitted)
    : archive_(std::move(archive)),
      resendRate_(resendRate),
      onSubmitted_(std::move(onSubmitted)),
      attachments_(make<AttachmentUploader>(archive_, service_submit_)) {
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
    // Cancelled, a large request on a slow line would start again from nothing at every stop. The
    // forms of a request that has just failed wait for the next round all the same: a body that
    // the line still held may yet reach the server, and no form goes in two requests at once.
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
    nextRound_.stop();
    sending_.clear();
    tried_.clear();
    attachments_->cancel();
}

void FeedbackUploader::sendNext() {
    RecordList<ProjectFormFillFormViewModel> batch;
    Ref<ProjectFormFillFormViewModel> single;
    // The brackets of the list, and a comma before each form but the first.
    qint64 bytes = 1;
    bool isFull = false;
    bool anyWaiting = false;
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (!entry->awaitsUpload())
            continue;
        anyWaiting = true;
        if (tried_.contains(entry->fillId()))
            continue;
        if (alone_.contains(entry->fillId())) {
            if (!single)
                single = entry->form;
            continue;
        }
        if (isFull)
            continue;
        const qint64 size = sizeOf(*entry) + 1;
        if (!batch.empty() && bytes + size > mostBytes_) {
            isFull = true;
            continue;
        }
        batch.push_back(entry->form);
        bytes += size;
    }
    if (batch.empty() && single)
        batch.push_back(single);
    if (batch.empty()) {
        if (!anyWaiting)
            tried_.clear();
        else if (!nextRound_.isRunning())
            nextRound_.startOnce(resendRate_, {this, [this] {
                                                   tried_.clear();
                                                   sendNext();
                                               }});
        return;
    }
    sending_.clear();
    for (const Ref<ProjectFormFillFormViewModel>& form : batch) {
        sending_.push_back(form->FormFill->DeviceUniqueId);
        tried_.insert(sending_.back());
    }
    service_submit_->load(batch);
}

void FeedbackUploader::submitted() {
    const QVariantMap accepted = service_submit_->accepted();
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->awaitsUpload() && accepted.contains(entry->fillId())) {
            entry->isSent = true;
            // A sent form never waits again, and what is kept of it must not grow with the archive.
            sizes_.erase(entry->fillId());
            failures_.erase(entry->fillId());
            alone_.erase(entry->fillId());
        }
    }
    failed();
    attachments_->pass();
    onSubmitted_();
    sendNext();
}

void FeedbackUploader::refused(const RestEvent& failure) {
    Log::debug(QStringLiteral("The submission failed with code %1").arg(failure.errorCode));
    failed();
    // A form that the server will never take must not hold back the files of those it has taken.
    if (!ErrorEnum::signsOut(failure.errorCode))
        attachments_->pass();
    sendNext();
}

void FeedbackUploader::unanswered() {
    // A proxy's page for a body too large, a gateway's, a hang-up: a form that always brings
    // one of these must be left out as surely as one that the server refuses.
    failed();
    sendNext();
}

void FeedbackUploader::failed() {
    const QStringList sent = std::exchange(sending_, {});
    if (sent.size() < 2)
        return;
    QStringList alone;
    for (const QString& fillId : sent) {
        if (isWaiting(fillId) && ++failures_[fillId] >= failuresBeforeSingles)
            alone.push_back(fillId);
    }
    if (alone.isEmpty())
        return;
    Log::warning(QStringLiteral("%1 forms go one by one after %2 failed submissions")
                     .arg(alone.size())
                     .arg(failuresBeforeSingles));
    for (const QString& fillId : alone) {
        alone_.insert(fillId);
        // They have not yet had a request of their own.
        tried_.erase(fillId);
    }
}

bool FeedbackUploader::isWaiting(const QString& fillId) const {
    return std::any_of(archive_->entries.begin(), archive_->entries.end(),
                       [&](const Ref<LocalArchivedFeedback>& entry) {
                           return entry->fillId() == fillId && entry->awaitsUpload();
                       });
}

qint64 FeedbackUploader::sizeOf(const LocalArchivedFeedback& entry) {
    const auto [size, isNew] = sizes_.try_emplace(entry.fillId(), 0);
    if (isNew)
        size->second = JSONParser::stringifyUtf8(entry.form).size();
    return size->second;
}

} // namespace tavelin
