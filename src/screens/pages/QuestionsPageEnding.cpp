// How an interview ends: the questions before it, storing the form, and leaving the page.

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/navigation/PageControllEvent.h"
#include "content/pages/Contents.h"
#include "screens/pages/QuestionsPage.h"
#include "screens/questions/MyTimer.h"
#include "screens/questions/QuestionAttachments.h"
#include "screens/questions/QuestionCounter.h"
#include "screens/questions/QuestionGenerator.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {

bool QuestionsPage::keepsRecording() {
    // Written before the question whether to submit, while it can still be recorded again.
    const bool isRecorded = isItRealQuestion && questions_->shouldRecord();
    return attachments_->keepRecording(isRecorded ? questions_->currentQuestionViewModel()
                                                  : nullptr);
}

void QuestionsPage::askToSubmit() {
    // What could not be stored is told first, and the question follows once it is closed.
    PopMenuDispatcher& dialogs = PopMenu1::popDispatcher();
    dialogs.removeEventListener(PopMenuEvent::POP_CLOSED, this, &QuestionsPage::askToSubmit);
    if (Hints::isOpen())
        return dialogs.addEventListener(PopMenuEvent::POP_CLOSED, this,
                                        &QuestionsPage::askToSubmit);
    Hints::ask({}, Contents::lang().t["questions_finished_save_it"],
               {this, [this] { finish(Ending::Submitted); }},
               {.OnNotAccepted = {this, &QuestionsPage::resumeRecording}});
}

void QuestionsPage::resumeRecording() {
    // The member stays on the last question, and what is said there now belongs to its recording.
    if (!ending_ && isItRealQuestion && questions_->shouldRecord())
        attachments_->record(questions_->currentQuestionViewModel(), true);
}

void QuestionsPage::askToLeave() {
    if (!isItRealQuestion) {
        Manager::feedBackManager()->deleteLastFeedback();
        dispatchEvent(PageControllEvent(PageControllEvent::LET_PAGE_CHANGE));
        return;
    }
    // Only a sign-out by the server gets past an open dialog, in which an answer may be half typed.
    // It stays held, and takes effect when the interview ends.
    if (Hints::isOpen())
        return;
    if (ending_)
        return store(OnFailure::Leave);
    commitEditor();
    // What was typed would go without a word.
    if (holdsBack())
        return;
    Hints::ask({}, Contents::lang().t["do_you_want_to_leave"],
               {this, [this] { finish(Ending::Left); }});
}

void QuestionsPage::finish(Ending ending) {
    // A stopped form takes no more files, so the recordings are settled first.
    fileFailure_ = attachments_->close();
    ending_ = ending;
    freeze();
    store(OnFailure::Stay);
}

void QuestionsPage::freeze() {
    // The form may already be on its way to the server: other answers would make a second one.
    attach_->setVisible(false);
    questions_->setMouseChildren(false);
    counter_->setMouseChildren(false);
    timer_->stopTimer();
    refresh();
}

bool QuestionsPage::handOver() {
    return Manager::feedBackManager()->StopFeedback(questions_->answers->records,
                                                    ending_ == Ending::Submitted);
}

void QuestionsPage::store(OnFailure onFailure) {
    if (handOver()) {
        if (fileFailure_.isEmpty())
            return leave();
        return showWriteFailure(fileFailure_.headline, fileFailure_.reason, fileFailure_.advice,
                                {this, &QuestionsPage::leave});
    }
    const SmartObject& texts = Contents::lang().t;
    const FailedWrite reason = Manager::feedBackManager()->writeError();
    // The confirmation is in memory alone; what the disk held of the form stays there.
    if (onFailure == OnFailure::Stay)
        return showWriteFailure(texts["form_not_stored"], reason, texts["form_in_memory"]);
    // The manager goes on uploading the form, and writes it with whatever is stored next.
    const auto tryOnceMoreAndLeave = [this] {
        handOver();
        leave();
    };
    showWriteFailure(texts["form_not_stored"], reason, texts["keep_app_open"],
                     {this, tryOnceMoreAndLeave});
}

void QuestionsPage::leave() {
    const bool isSubmitted = ending_ == Ending::Submitted;
    // The page is still there while it plays out.
    setMouseChildren(false);
    dispatchEvent(PageControllEvent(PageControllEvent::LET_PAGE_CHANGE));
    if (!Manager::userManager()->isLoggedIn())
        dispatchEvent(AppEventContent(Contents::homeLink()));
    else if (isSubmitted && linkAfterSubmission_)
        dispatchEvent(AppEventContent(linkAfterSubmission_));
    else if (isSubmitted)
        dispatchEvent(AppEventContent::lastPage());
}

} // namespace tavelin
