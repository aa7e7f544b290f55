#include "survey/managers/FeedbackUploader.h"

#include "foundation/files/FileManager.h"

namespace tavelin {

namespace {

constexpr qint64 fileRetryDelay = 300'000;

} // namespace

FeedbackUploader::FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate,
                                   Callback<> onSubmitted)
    : archive_(std::move(archive)), onSubmitted_(std::move(onSubmitted)) {
    service_submit_->addEventListener(RestEvent::SERVER_RESULT, this, &FeedbackUploader::submitted);
    service_submit_->addEventListener(RestEvent::SERVER_ERROR, this, [](const RestEvent& failure) {
        Log::debug(QStringLiteral("The submission failed with code %1").arg(failure.errorCode));
    });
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
        uploadFiles();
    else
        service_submit_->load(forms);
}

void FeedbackUploader::cancel() {
    service_submit_->cansel();
    for (const auto& [fillId, upload] : std::exchange(service_files_, {}))
        upload->cansel();
}

void FeedbackUploader::submitted() {
    const QVariantMap accepted = service_submit_->accepted();
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->awaitsUpload() && accepted.contains(entry->fillId())) {
            entry->isSent = true;
            uploadNextFile(entry);
        }
    }
    archive_->store();
    onSubmitted_();
}

void FeedbackUploader::uploadFiles() {
    for (const Ref<LocalArchivedFeedback>& entry : archive_->entries) {
        if (entry->isSent)
            uploadNextFile(entry);
    }
    archive_->store();
}

void FeedbackUploader::uploadNextFile(const Ref<LocalArchivedFeedback>& entry) {
    if (entry->files.empty() || service_files_.contains(entry->fillId()) || !mayReadFiles())
        return;
    for (const Ref<LocalFile>& file : RecordList<LocalFile>(entry->files)) {
        if (!file->exists()) {
            Log::warning("An attachment of " + entry->fillId() + " is no longer on the device");
            std::erase(entry->files, file);
            continue;
        }
        const QString failure = failureOf([&] { send(entry, file); });
        if (failure.isEmpty())
            return;
        Log::warning("An attachment waits for a later pass: " + failure);
    }
}

bool FeedbackUploader::mayReadFiles() {
    // Without the permission a file may also be missing only because its write is still waiting.
    if (FileManager::havePermission())
        return true;
    if (!std::exchange(awaitsPermission_, true)) {
        FileManager::controlFilePermission(
            {this, [this] {
                 awaitsPermission_ = false;
                 EventLoop::post({this, &FeedbackUploader::uploadFiles});
             }});
    }
    return false;
}

void FeedbackUploader::send(const Ref<LocalArchivedFeedback>& entry, const Ref<LocalFile>& file) {
    const Ref<ProjectFormFillFileViewModel> record = file->exportFile();
    const auto upload = make<FeedbackSubmitFile>();
    // After a sign-out a new caller has no ids, and the files would not follow their form.
    upload->sendAs(*service_submit_);
    upload->addEventListener(RestEvent::SERVER_RESULT, this,
                             [this, entry, file] { fileAccepted(entry, file); });
    upload->addEventListener(
        RestEvent::SERVER_ERROR, this, [this, entry](const RestEvent& failure) {
            Log::debug(QStringLiteral("A file upload failed with code %1").arg(failure.errorCode));
            service_files_.erase(entry->fillId());
        });
    upload->addEventListener(RestEvent::CONNECTION_ERROR, this,
                             [caller = upload.get()] { caller->reLoad(fileRetryDelay); });
    service_files_[entry->fillId()] = upload;
    upload->load({record});
    // The request has its own copy for retries, and a recording can be 70 MB of Base64.
    record->Data = {};
}

void FeedbackUploader::fileAccepted(const Ref<LocalArchivedFeedback>& entry,
                                    const Ref<LocalFile>& file) {
    const Ref<FeedbackSubmitFile> upload = service_files_[entry->fillId()];
    service_files_.erase(entry->fillId());
    // A newer file of that name stays listed, and goes next.
    if (upload->myFileList.front()->deleteMe())
        std::erase(entry->files, file);
    uploadFiles();
}

} // namespace tavelin
