#pragma once

#include "content/pages/DisplayPageInterface.h"
#include "content/pages/LinkData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SingleTaps.h"
#include "screens/elements/ControlRow.h"
#include "screens/questions/QuestionAttachments.h"

#include <optional>

namespace tavelin {

class MapAndLocations;
class MyTimer;
class PopButton;
class QuestionAttachments;
class QuestionCounter;
class QuestionEvent;
class QuestionGenerator;
class QuestionPicture;
struct FormFormViewModel;

/// One interview with the selected todo's form, or a demo of it.
///
/// A real form holds every page change back until it is on the disk, as submitted or as left early.
/// Once it has been handed over it cannot change: should the disk refuse it, Next tries to store it
/// again. So does an attempt to leave, which goes ahead even then, once the member has been told.
class QuestionsPage final : public MovieClip, public DisplayPageInterface {
public:
    /// Raises a TextMessage when the art lacks `attach_mc` or `info_mc`.
    QuestionsPage();

    void setUp(const PageData& pageData) override;

private:
    enum class Ending { Submitted, Left };
    enum class OnFailure { Stay, Leave };

    QRectF layOut();
    void startInterview(const Ref<FormFormViewModel>& form, const QRectF& area);
    void showNoQuestions();
    void questionShown();
    void refresh();
    bool mayGoOn() const;
    /// Stops a move away from a question that holds what cannot be recorded, and says why.
    bool holdsBack();
    void commitEditor();
    void nextTapped();
    void previousTapped();
    void chipTapped(const QuestionEvent& event);
    void leftStage();

    // The end of the interview; in QuestionsPageEnding.cpp.
    void askToSubmit();
    /// After a no to submitting, the last question is recorded on, after what it holds already.
    void resumeRecording();
    /// False when the recording of the last question could not be written, and the member hears so.
    bool keepsRecording();
    void askToLeave();
    void finish(Ending ending);
    void freeze();
    bool handOver();
    void store(OnFailure onFailure);
    void leave();

    Ref<QuestionGenerator> questions_;
    Ref<QuestionCounter> counter_;
    Ref<MyTimer> timer_;
    Ref<MapAndLocations> map_;
    Ref<DisplayObject> area_;
    Ref<PopButton> next_;
    Ref<PopButton> previous_;
    /// A double tap on Next or Previous moves one question, never past one unseen.
    SingleTaps nextTaps_;
    SingleTaps previousTaps_;
    Ref<DisplayObject> info_;
    Ref<DisplayObject> attach_;
    Ref<QuestionPicture> picture_;
    Ref<QuestionAttachments> attachments_;
    /// The controls beside Next, and those beside Previous.
    std::optional<ControlRow> nextRow_;
    std::optional<ControlRow> previousRow_;

    std::optional<LinkData> linkAfterSubmission_;
    bool isQuestionsLocked = true;
    bool isItRealQuestion = true;
    /// Set when the form is handed over.
    std::optional<Ending> ending_;
    /// Why the form goes without one of its files; empty when it has them all.
    WriteFailure fileFailure_;
};

} // namespace tavelin
