#include "survey/managers/AttachmentUploader.h"

#include "foundation/files/FileManager.h"

namespace tavelin {

namespace {

constexpr qint64 retryDelay = 300'000;

void moveToEnd(RecordList<Local_ProjectFormFillFileViewModel>& files,
               const Ref<Local_ProjectFormFillFileViewModel>& file) {
    std::erase(files, file);
    files.push_back(file);
}

} // namespace

void AttachmentUploader::pass() {
    for (const Entry& entry : archive_->entries) {
        if (entry->isSent && !entry->files.empty() && !uploads_.contains(entry->fillId()) &&
            std::find(waiting_.begin(), waiting_.end(), entry) == waiting_.end())
            waiting_.push_back(entry);
    }
    startWaiting();
}

void AttachmentUploader::cancel() {
    waiting_.clear();
    for (const auto& [fillId, upload] : std::exchange(uploads_, {}))
        upload.caller->cansel();
}

bool AttachmentUploader::mayReadFiles() {
    // Without the permission a file may also be missing only because its write is still waiting.
    if (FileManager::havePermission())
        return true;
    if (!std::exchange(awaitsPermission_, true)) {
        FileManager::controlFilePermission({this, [this] {
                                                awaitsPermission_ = false;
                                                EventLoop::post({this, &AttachmentUploader::pass});
                                            }});
    }
    return false;
}

void AttachmentUploader::startWaiting() {
    while (!waiting_.empty() && uploads_.size() < mostAtOnce && mayReadFiles()) {
        const Entry entry = waiting_.front();
        waiting_.pop_front();
        sendNextFile(entry);
    }
    archive_->store();
}

void AttachmentUploader::sendNextFile(const Entry& entry) {
    for (const LocalFile& file : std::vector(entry->files)) {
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

void AttachmentUploader::send(const Entry& entry, const LocalFile& file) {
    const Ref<ProjectFormFillFileViewModel> record = file->exportFile();
    const auto caller = make<FeedbackSubmitFile>();
    caller->sendAs(*formSender_);
    caller->addEventListener(RestEvent::SERVER_RESULT, this,
                             [this, entry, file] { accepted(entry, file); });
    caller->addEventListener(
        RestEvent::SERVER_ERROR, this, [this, entry, file](const RestEvent& failure) {
            Log::debug(QStringLiteral("A file upload failed with code %1").arg(failure.errorCode));
            refused(entry, file);
        });
    caller->addEventListener(RestEvent::CONNECTION_ERROR, this,
                             [this, entry, file] { unanswered(entry, file); });
    caller->load({record});
    // The request has its own copy for retries.
    record->Data = {};
    uploads_[entry->fillId()].caller = caller;
}

void AttachmentUploader::accepted(const Entry& entry, const LocalFile& file) {
    // A newer file of that name stays listed, and goes next.
    if (uploads_.at(entry->fillId()).caller->myFileList.front()->deleteMe())
        std::erase(entry->files, file);
    uploads_.erase(entry->fillId());
    pass();
}

void AttachmentUploader::refused(const Entry& entry, const LocalFile& file) {
    moveToEnd(entry->files, file);
    uploads_.erase(entry->fillId());
    startWaiting();
}

void AttachmentUploader::unanswered(const Entry& entry, const LocalFile& file) {
    // A file too large for the line, or for a proxy, fails in this way every time.
    moveToEnd(entry->files, file);
    archive_->store();
    Upload& upload = uploads_.at(entry->fillId());
    if (waiting_.empty())
        return upload.caller->reLoad(retryDelay);
    upload.handOver.startOnce(retryDelay, {this, [this, entry] {
                                               waiting_.push_back(entry);
                                               uploads_.erase(entry->fillId());
                                               startWaiting();
                                           }});
}

} // namespace tavelin
