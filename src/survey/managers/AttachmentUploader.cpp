/*
 * Works as a queue of forms. `pass` puts forms into `waiting_`, `startWaiting` takes them from the
 * front while a place in `sending_` is free, and `sendNextFile` starts one request for the form's
 * first sendable file. The listeners set in `send` end in `accepted` or `failed`, which free the
 * place and start the queue again. Failures and rest times are kept in `counts_`, so they outlast
 * this object.
 */
#include "survey/managers/AttachmentUploader.h"

#include "foundation/files/FileManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"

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
        if (entry->isSent && !entry->files.empty() && !hasTurn(entry) && !rests(entry))
            waiting_.push_back(entry);
    }
    startWaiting();
}

void AttachmentUploader::cancel() {
    waiting_.clear();
    resting_.clear();
    // The map is emptied first, so that nothing a cancelled request sets off can change it during
    // the loop. The rest times stay in `counts_`, and a later pass starts their timers again.
    for (const auto& [fillId, caller] : std::exchange(sending_, {}))
        caller->cansel();
}

bool AttachmentUploader::hasTurn(const Entry& entry) const {
    return sending_.contains(entry->fillId()) ||
           std::find(waiting_.begin(), waiting_.end(), entry) != waiting_.end();
}

bool AttachmentUploader::rests(const Entry& entry) {
    const auto counted = counts_->files.find(entry->fillId());
    if (counted == counts_->files.end() || !counted->second.restUntil)
        return false;
    // The timer gets what is left, not the full delay: with a rest until 1,300,000 and a clock at
    // 1,200,000 it runs for 100,000 ms.
    const qint64 left = *counted->second.restUntil - service<Clock>().elapsed();
    if (left <= 0) {
        counted->second.restUntil.reset();
        return false;
    }
    // The rest outlives an uploader of an earlier sign-in.
    if (Timer& timer = resting_[entry->fillId()]; !timer.isRunning()) {
        timer.startOnce(left, {this, [this, entry] {
                                   counts_->files[entry->fillId()].restUntil.reset();
                                   waiting_.push_back(entry);
                                   startWaiting();
                               }});
    }
    return true;
}

bool AttachmentUploader::mayReadFiles() {
    // Without the permission a file may also be missing only because its write is still waiting.
    if (FileManager::havePermission())
        return true;
    // However many passes come by, one question is open at a time; its answer brings a new pass.
    if (!std::exchange(awaitsPermission_, true)) {
        FileManager::controlFilePermission({this, [this] {
                                                awaitsPermission_ = false;
                                                EventLoop::post({this, &AttachmentUploader::pass});
                                            }});
    }
    return false;
}

void AttachmentUploader::startWaiting() {
    // The permission is checked last, so that it is asked for only when a form waits and a place
    // is free.
    while (!waiting_.empty() && sending_.size() < mostAtOnce && mayReadFiles()) {
        const Entry entry = waiting_.front();
        waiting_.pop_front();
        sendNextFile(entry);
    }
    archive_->store();
}

void AttachmentUploader::sendNextFile(const Entry& entry) {
    // A copy, because the loop erases missing files from the form's own list.
    for (const LocalFile& file : std::vector(entry->files)) {
        if (!file->exists()) {
            Log::warning("An attachment of " + entry->fillId() + " is no longer on the device");
            std::erase(entry->files, file);
            continue;
        }
        const QString failure = failureOf([&] { send(entry, file); });
        // A file whose request could not be started stays listed, and the next one gets its
        // chance. If none starts, the form takes no place in `sending_`.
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
            failed(entry, file);
        });
    // A file too large for the line, or for a proxy, fails in this way every time.
    caller->addEventListener(RestEvent::CONNECTION_ERROR, this,
                             [this, entry, file] { failed(entry, file); });
    caller->load({record});
    // The request has its own copy.
    record->Data = {};
    // Set only once `load` has returned, so that a throw does not leave the form counted as under
    // way.
    sending_[entry->fillId()] = caller;
}

void AttachmentUploader::accepted(const Entry& entry, const LocalFile& file) {
    // A newer file of that name stays listed, and goes next.
    if (sending_.at(entry->fillId())->myFileList.front()->deleteMe())
        std::erase(entry->files, file);
    // Before `pass`, which would otherwise take the form as still sending and skip its remaining
    // files.
    sending_.erase(entry->fillId());
    counts_->files.erase(entry->fillId());
    pass();
}

void AttachmentUploader::failed(const Entry& entry, const LocalFile& file) {
    moveToEnd(entry->files, file);
    sending_.erase(entry->fillId());
    UploadCounts::Files& counted = counts_->files[entry->fillId()];
    // With three files, the first and second failure in a row queue the form again, and the third
    // starts the rest. A form with a single file rests after its first failure.
    if (++counted.failures < entry->files.size()) {
        waiting_.push_back(entry);
    } else {
        counted.failures = 0;
        counted.restUntil = service<Clock>().elapsed() + retryDelay;
        // Called for its side effect: it starts the timer that ends the rest.
        rests(entry);
    }
    startWaiting();
}

} // namespace tavelin
