#pragma once

#include "survey/callers/FeedbackSubmitFilledForms.h"
#include "survey/managers/AttachmentUploader.h"

#include <map>
#include <set>

namespace tavelin {

/// Brings an archive to the server: its stopped forms, then the files of the accepted ones. Only
/// the server's word marks a form as sent or deletes a file, so whatever fails, and wherever, the
/// worst is that something arrives twice.
///
/// Forms go in rounds, one request at a time, in archive order and in requests of at most
/// `mostBytes` of body (a larger form alone), since a proxy may refuse what is larger. A form
/// that the server does not take, whatever the reason, waits for the next round, `resendRate`
/// later; a form is in one request at a time, and a form stopped meanwhile goes at once, alone.
/// Once a form has been in `failuresBeforeSingles` requests of several forms that failed, it has a
/// request of its own from then on, so that a form that the server keeps refusing holds back no
/// other. What is counted of a form lasts over every `restart`, until the form is sent.
class FeedbackUploader final : public Object {
public:
    static constexpr int failuresBeforeSingles = 3;

    /// `onSubmitted` follows every good reply to a submission. All requests carry the ids of the
    /// member who is signed in now. `mostBytes` comes from the setting `feedBackSendMaxBytes`.
    FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate, Callback<> onSubmitted);

    /// Posts the forms that wait, and then the files that do, leaving what is under way to end. A
    /// form whose request has failed waits for the next round.
    void restart();
    /// Later requests carry the ids of the member's sign-in now.
    void renewIds();
    /// Whether forms or files are on their way.
    bool isSending() const { return !sending_.empty() || attachments_->isSending(); }
    void cancel();

    /// The setting `feedBackSendMaxBytes`; 256 KiB when it is absent or not above 0.
    static qint64 mostBytes();

private:
    void sendNext();
    void submitted();
    void refused(const RestEvent& failure);
    void unanswered();
    /// Counts a request that the server has not taken wholly.
    void failed();
    bool isWaiting(const QString& fillId) const;
    qint64 sizeOf(const LocalArchivedFeedback& entry);

    Ref<FeedbackArchive> archive_;
    qint64 resendRate_;
    qint64 mostBytes_ = mostBytes();
    Callback<> onSubmitted_;
    Ref<FeedbackSubmitFilledForms> service_submit_ = make<FeedbackSubmitFilledForms>();
    Ref<AttachmentUploader> attachments_;
    /// The fill ids of the request under way.
    QStringList sending_;
    /// Those that had their request in this round.
    std::set<QString> tried_;
    /// Those that go one per request.
    std::set<QString> alone_;
    // By fill id, while the form waits: the failed requests of several forms, and the size in
    // JSON, which never changes.
    std::map<QString, int> failures_;
    std::map<QString, qint64> sizes_;
    Timer nextRound_;
};

} // namespace tavelin
