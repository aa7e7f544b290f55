#pragma once

#include "survey/callers/FeedbackSubmitFilledForms.h"
#include "survey/managers/AttachmentUploader.h"

#include <set>

namespace tavelin {

/// Brings an archive to the server: its stopped forms in one request, then the files of the
/// accepted ones. Only the server's word marks a form as sent or deletes a file, so whatever fails,
/// and wherever, the worst is that something arrives twice.
///
/// Forms go in rounds, one request at a time. A request that the server does not take wholly, or
/// that gets no reply, is made again in the next round, `resendRate` later. Once a request of
/// several forms has failed `failuresBeforeSingles` times, each of its forms has a request of its
/// own from then on, so that a form that the server keeps refusing holds back no other.
class FeedbackUploader final : public Object {
public:
    static constexpr int failuresBeforeSingles = 3;

    /// `onSubmitted` follows every good reply to a submission. All requests carry the ids of the
    /// member who is signed in now.
    FeedbackUploader(Ref<FeedbackArchive> archive, qint64 resendRate, Callback<> onSubmitted);

    /// Cancels what is under way, posts the forms that wait, and then the files that do.
    void restart();
    void cancel();

private:
    void sendNext();
    void submitted();
    void refused(const RestEvent& failure);
    /// Counts a request that the server has not taken wholly.
    void failed();
    bool isWaiting(const QString& fillId) const;

    Ref<FeedbackArchive> archive_;
    qint64 resendRate_;
    Callback<> onSubmitted_;
    Ref<FeedbackSubmitFilledForms> service_submit_ = make<FeedbackSubmitFilledForms>();
    Ref<AttachmentUploader> attachments_;
    /// The fill ids of the request under way.
    QStringList sending_;
    /// Those that had their request in this round.
    std::set<QString> tried_;
    /// Those that go one per request.
    std::set<QString> alone_;
    int batchFailures_ = 0;
    Timer nextRound_;
};

} // namespace tavelin
