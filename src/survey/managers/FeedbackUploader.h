#pragma once

#include "survey/callers/FeedbackSubmitFilledForms.h"
#include "survey/managers/AttachmentUploader.h"

namespace tavelin {

/// Brings an archive to the server: its stopped forms in one request, then the files of the
/// accepted ones. Only the server's word marks a form as sent or deletes a file, so whatever fails,
/// and wherever, the worst is that something arrives twice.
class FeedbackUploader final : public Object {
public:
    /// `onSubmitted` follows every good reply to a submission. All requests carry the ids of the
    /// member who is signed in now.
    FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate, Callback<> onSubmitted);

    /// Cancels what is under way, posts the forms that wait, and then the files that do.
    void restart();
    void cancel();

private:
    void submitted();
    void refused(const RestEvent& failure);

    Ref<FeedbackArchive> archive_;
    Callback<> onSubmitted_;
    Ref<FeedbackSubmitFilledForms> service_submit_ = make<FeedbackSubmitFilledForms>();
    Ref<AttachmentUploader> attachments_;
};

} // namespace tavelin
