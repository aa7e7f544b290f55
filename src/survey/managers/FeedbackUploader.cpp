#include "survey/managers/FeedbackUploader.h"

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
                                      [this] { service_submit_->reLoad(resendRate_); });
}

void FeedbackUploader::restart() {
    cancel();
    batchFailures_ = 0;
    const bool anyWaiting =
        std::any_of(archive_->entries.begin(), archive_->entries.end(),
                    [](const Ref<LocalArchivedFeedback>& entry) { return entry->awaitsUpload(); });
    if (anyWaiting)
        sendNext();
    else
        attachments_->pass();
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
    bool anyWaiting = false;
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (!entry->awaitsUpload())
            continue;
        anyWaiting = true;
        if (tried_.contains(entry->fillId()))
            continue;
        if (!alone_.contains(entry->fillId()))
            batch.push_back(entry->form);
        else if (!single)
            single = entry->form;
    }
    if (batch.empty() && single)
        batch.push_back(single);
    if (batch.empty()) {
        tried_.clear();
        if (anyWaiting)
            nextRound_.startOnce(resendRate_, {this, &FeedbackUploader::sendNext});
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
        if (entry->awaitsUpload() && accepted.contains(entry->fillId()))
            entry->isSent = true;
    }
    if (std::any_of(sending_.begin(), sending_.end(),
                    [this](const QString& fillId) { return isWaiting(fillId); }))
        failed();
    // For the earlier forms too: this submission has cancelled their files.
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

void FeedbackUploader::failed() {
    if (sending_.size() < 2 || ++batchFailures_ < failuresBeforeSingles)
        return;
    Log::warning(QStringLiteral("%1 forms go one by one after %2 failed submissions")
                     .arg(sending_.size())
                     .arg(batchFailures_));
    for (const QString& fillId : sending_)
        alone_.insert(fillId);
    batchFailures_ = 0;
    // They have not yet had a request of their own.
    for (const QString& fillId : sending_)
        tried_.erase(fillId);
}

bool FeedbackUploader::isWaiting(const QString& fillId) const {
    return std::any_of(archive_->entries.begin(), archive_->entries.end(),
                       [&](const Ref<LocalArchivedFeedback>& entry) {
                           return entry->fillId() == fillId && entry->awaitsUpload();
                       });
}

} // namespace tavelin
