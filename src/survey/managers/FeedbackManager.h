#pragma once

#include "content/pages/PageData.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/io/DeferredWrite.h"
#include "survey/managers/FeedBackEvent.h"
#include "survey/managers/FeedbackUploader.h"
#include "survey/managers/QuestionRecorder.h"
#include "survey/managers/RecordingLostEvent.h"
#include "survey/records/FormItemGenerationDataViewModel.h"
#include "survey/records/TodoFormViewModel.h"

#include <map>

namespace tavelin {

/// The member's filled forms: opens and stops them, attaches files and recordings, keeps them on
/// the device and uploads them. It works on the current form, the newest of the archive, and raises
/// a TextMessage when there is none to change.
///
/// A stopped form never changes. Should answers or files come after the stop, as when the history
/// leads back to the questionnaire, they open a new form for the same todo, cell and location.
///
/// The answers of the open form reach the disk as they are given, so that a form which the
/// application did not live to stop is stopped at the next start, as left early, with the answers
/// it had and the time of its last answer as its end. The open form is written alone, so that this
/// costs the same whatever the archive holds. A demo is never kept.
class FeedbackManager final : public EventDispatcher {
public:
    using Answers = RecordList<ProjectFormFillFormItemViewModel>;

    /// The milliseconds between attempts to post forms while there is no connection.
    explicit FeedbackManager(qint64 resendRate = 60'000);

    /// Stores the archive, loads that member's and uploads what waits in it. A form that an earlier
    /// run left open is stopped first, as left early; one without answers or files is dropped.
    /// The member whose archive is loaded leaves it loaded, and its uploads as they are, with later
    /// requests carrying the ids of this sign-in; only another member's cuts what is under way.
    void userChanged(const QString& userUniqueId);
    void userLoggedOut() { userChanged(QStringLiteral("")); }

    /// Opens a form, a demo unless `itIsReal`, in place of a current one that is open or a demo.
    void StartFeedback(const Ref<TodoFormViewModel>& todo, bool itIsReal = true);
    /// The chosen cell's column and row.
    void updateSamplingTable(quint32 X, quint32 Y);
    void updateLocation(const Ref<LocationCodeViewModel>& locationCode);
    /// Attaches a running recording, closes the form and starts its upload. True when the form is
    /// on the disk, in the archive or, when that cannot be written, in the small list of forms
    /// that wait for it. After false its confirmation is in memory only, and the interviewer
    /// should be told; what the disk held of the open form stays there. It is uploaded all the
    /// same, and the same call again repeats the attempt to store it, and is true once the server
    /// has the form and every one of its files.
    /// The form shares the answer records, which the caller must leave alone from now on.
    bool StopFeedback(const Answers& answeredQuestions, bool isCompleted = true);
    /// Takes the answers of the open real form as they are now; they are on the disk within
    /// `keepingDelay` ms, or sooner when the application goes to the background or ends, and the
    /// time of this change is the form's end until it is stopped. The
    /// form shares the records, which the caller appends and removes but never edits. Nothing
    /// happens for a demo, or when no form is open.
    void keepAnswers(const Answers& answers);
    static constexpr qint64 keepingDelay = 500;

    /// False only when the current form is a demo.
    bool isTheLastFormReal() const;
    /// False when there is no form. The stored archive follows at its next store.
    bool deleteLastFeedback();

    /// Attaches the recording that is running, and starts one for `question`. One that cannot be
    /// written is sent as a RecordingLostEvent. One that `continues` is attached together with the
    /// question's recording that ended last, when that is the one delivered last.
    void recordSound(const Ref<FormItemGenerationDataViewModel>& question, bool continues = false);
    void stopRecording() { recorder_->stop(); }
    /// Takes the place of the question's file with that extension, whose dot may be left out. False
    /// when the file could not be written and so is not attached.
    bool attachFileForCurrenQuestion(const QByteArray& byte, const QString& extention,
                                     const Ref<FormItemGenerationDataViewModel>& question);
    /// Attaches a file to the form with that fill id, also after it has been stopped or sent: a
    /// photograph that was still being prepared when its form was handed over. False when there is
    /// no such form, or the file could not be written.
    bool attachLateFile(const QString& fillId, const QByteArray& byte, const QString& extention,
                        const Ref<FormItemGenerationDataViewModel>& question);
    /// The fill id of the current form; empty when there is none.
    QString currentFillId() const;
    /// True when stopped forms that the archive cannot take wait on the disk for it.
    bool formsWaitOnTheDisk() const { return archive_->isWaiting(); }
    /// Why the last form or file that could not be written was not: for a form, also when it
    /// waits outside the archive.
    const FailedWrite& writeError() const { return writeError_; }

    /// A row for each form of those todos, or of all, newest first, with its
    /// `LocalArchivedFeedback`.
    PageData pageData(const std::optional<std::vector<int>>& includes = {});
    /// Of the forms that the last `pageData` listed. An open form counts as cancelled.
    quint32 completedForms() const { return completedForms_; }
    quint32 canseledForms() const { return canseledForms_; }

private:
    Ref<LocalArchivedFeedback> append(int todoId, const QString& todoName, bool isDemo);
    Ref<LocalArchivedFeedback> currentForm() const;
    Ref<LocalArchivedFeedback> openForm();
    void settleFormOfEarlierRun();
    void stopAsLeft(LocalArchivedFeedback& entry);
    void keepSoon();
    void keepOpen();
    bool storeStoppedForm();
    bool addFile(const QByteArray& bytes, const QString& extension, int formItemId);
    void attachRecording(int formItemId, const QByteArray& wave);

    qint64 resendRate_;
    Ref<FeedbackArchive> archive_ = make<FeedbackArchive>(QString());
    Ref<FeedbackUploader> uploader_;
    /// By member: what their uploads have counted, for the whole run.
    std::map<QString, Ref<UploadCounts>> uploadCounts_;
    /// The unique id of the member whose archive is loaded.
    QString memberId_;
    Ref<QuestionRecorder> recorder_;
    FailedWrite writeError_;
    /// The form that this run opened last, which no change of member may stop.
    QString openedFillId_;
    /// Also what a stopped form left in memory alone: until it is on the disk, it is tried again
    /// on its own, so that room that comes back is enough.
    Ref<DeferredWrite> keeping_ =
        make<DeferredWrite>(Callback<>(this, &FeedbackManager::keepOpen),
                            DeferredWrite::Options{.delay = keepingDelay});
    quint32 completedForms_ = 0;
    quint32 canseledForms_ = 0;
};

} // namespace tavelin
