#include "survey/managers/FeedbackUploader.h"

#include "survey/rest/ErrorEnum.h"

namespace tavelin {

FeedbackUploader::FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate,
                                   Callback<> onSubmitted)
    : archive_(std::move(archive)),
      onSubmitted_(std::move(onSubmitted)),
      attachments_(make<AttachmentUploader>(archive_, service_submit_)) {
    service_submit_->addEventListener(RestEvent::SERVER_RESULT, this, &FeedbackUploader::submitted);
    service_submit_->addEventListener(RestEvent::SERVER_ERROR, this, &FeedbackUploader::refused);
    service_submit_->addEventListener(RestEvent::CONNECTION_ERROR, this,
                                      [this, resendRate] { service_submit_->reLoad(resendRate); });
}

void FeedbackUploader::restart() {
    cancel();
    RecordList<ProjectFormFillFormViewModel> forms;
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->awaitsUpload())
            forms.push_back(entry->form);
    }
    if (forms.empty())
        attachments_->pass();
    else
        service_submit_->load(forms);
}

void FeedbackUploader::cancel() {
    service_submit_->cansel();
    attachments_->cancel();
}

void FeedbackUploader::submitted() {
    const QVariantMap accepted = service_submit_->accepted();
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->awaitsUpload() && accepted.contains(entry->fillId()))
            entry->isSent = true;
    }
    // For the earlier forms too: this submission has cancelled their files.
    attachments_->pass();
    onSubmitted_();
}

void FeedbackUploader::refused(const RestEvent& failure) {
    Log::debug(QStringLiteral("The submission failed with code %1").arg(failure.errorCode));
    // A form that the server will never take must not hold back the files of those it has taken.
    if (!ErrorEnum::signsOut(failure.errorCode))
        attachments_->pass();
}

} // namespace tavelin
