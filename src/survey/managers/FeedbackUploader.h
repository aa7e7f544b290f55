#pragma once

#include "survey/callers/FeedbackSubmitFilledForms.h"
#include "survey/managers/AttachmentUploader.h"
#include "survey/managers/UploadCounts.h"

namespace tavelin {

/// Brings an archive to the server: its stopped forms, then the files of the accepted ones. Only
/// the server's word marks a form as sent or deletes a file, so whatever fails, and wherever, the
/// worst is that something arrives twice.
///
/// Forms go one request at a time, in archive order and in requests of at most `mostBytes` of
/// body (a larger form alone), since a proxy may refuse what is larger. A form that the server
/// does not take, whatever the reason, waits `resendRate` from the end of that request; one that
/// has not failed goes at the next request. A form is in one request at a time, and nothing here
/// cuts a request: a timer or a stop that finds one under way leaves the next request to its end.
/// Once a form has been in `failuresBeforeSingles` requests of several forms that failed, it has a
/// request of its own from then on, so that a form that the server keeps refusing holds back no
/// other. A request whose forms went unanswered last time gives the server twice as long to
/// answer, up to `longestWait` times the setting `requestDeadline`, since a server that stores
/// before it answers, and answers late, would otherwise get them again and again. What is counted
/// lives in the member's `UploadCounts`, until the form is sent.
class FeedbackUploader final : public Object {
public:
    static constexpr int failuresBeforeSingles = 3;
    static constexpr int longestWait = 4;

    /// `onSubmitted` follows every good reply to a submission. All requests carry the ids of the
    /// member who is signed in now. `mostBytes` comes from the setting `feedBackSendMaxBytes`.
    FeedbackUploader(Ref<FeedbackArchive> archive, Ref<UploadCounts> counts, qint64 resendRate,
                     Callback<> onSubmitted);

    /// Posts the forms that may go, and then the files that wait, leaving what is under way to end.
    void restart();
    /// Later requests carry the ids of the member's sign-in now.
    void renewIds();
    /// Whether forms or files are on their way.
    bool isSending() const { return !sending_.empty() || attachments_->isSending(); }
    /// Cuts every request: for another member's archive.
    void cancel();

    /// The setting `feedBackSendMaxBytes`; 256 KiB when it is absent or not above 0.
    static qint64 mostBytes();

private:
    void sendNext();
    void submitted();
    void refused(const RestEvent& failure);
    void unanswered();
    /// Counts a request that the server has not taken wholly; `answered` tells whether it replied.
    void failed(bool answered);
    void waitForNext(qint64 now);
    bool isWaiting(const QString& fillId) const;
    qint64 sizeOf(const LocalArchivedFeedback& entry);

    Ref<FeedbackArchive> archive_;
    Ref<UploadCounts> counts_;
    qint64 resendRate_;
    Callback<> onSubmitted_;
    Ref<FeedbackSubmitFilledForms> service_submit_ = make<FeedbackSubmitFilledForms>();
    Ref<AttachmentUploader> attachments_;
    /// The fill ids of the request under way.
    QStringList sending_;
    Timer nextRequest_;
};

} // namespace tavelin
