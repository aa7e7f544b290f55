#pragma once

#include "survey/callers/FeedbackSubmitFile.h"
#include "survey/callers/FeedbackSubmitFilledForms.h"
#include "survey/managers/FeedbackArchive.h"

#include <map>

namespace tavelin {

/// Brings an archive to the server: its stopped forms in one request, then the files of the
/// accepted ones, one at a time for each form. Only the server's word marks a form as sent or
/// deletes a file, so whatever fails, and wherever, the worst is that something arrives twice.
class FeedbackUploader final : public Object {
public:
    /// `onSubmitted` follows every good reply to a submission. All requests carry the ids of the
    /// member who is signed in now.
    FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate, Callback<> onSubmitted);

    /// Cancels what is under way and posts the forms that wait; with none, the files that do.
    void restart();
    void cancel();

private:
    using LocalFile = Local_ProjectFormFillFileViewModel;

    void submitted();
    void uploadFiles();
    void uploadNextFile(const Ref<LocalArchivedFeedback>& entry);
    bool mayReadFiles();
    void send(const Ref<LocalArchivedFeedback>& entry, const Ref<LocalFile>& file);
    void fileAccepted(const Ref<LocalArchivedFeedback>& entry, const Ref<LocalFile>& file);

    Ref<FeedbackArchive> archive_;
    Callback<> onSubmitted_;
    Ref<FeedbackSubmitFilledForms> service_submit_ = make<FeedbackSubmitFilledForms>();
    /// By fill id: the upload that is under way, or waits for its retry.
    std::map<QString, Ref<FeedbackSubmitFile>> service_files_;
    bool awaitsPermission_ = false;
};

} // namespace tavelin
