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

namespace tavelin {

void QuestionsPage::askToSubmit() {
    Hints::ask({}, Contents::lang().t["questions_finished_save_it"],
               {this, [this] { finish(Ending::Submitted); }});
}

void QuestionsPage::askToLeave() {
    // Only a sign-out by the server gets past an open dialog, in which an answer may be half typed.
    // It stays held, and takes effect when the interview ends.
    if (Hints::isOpen())
        return;
    if (ending_)
        return storeAndLeave();
    commitEditor();
    Hints::ask({}, Contents::lang().t["do_you_want_to_leave"],
               {this, [this] { finish(Ending::Left); }});
}

void QuestionsPage::finish(Ending ending) {
    // A stopped form takes no more files, so the last recording is settled first.
    attachments_->record(nullptr);
    if (attachments_->hasUnwrittenFile())
        return;
    ending_ = ending;
    freeze();
    storeAndLeave();
}

void QuestionsPage::freeze() {
    // The form may already be on its way to the server: other answers would make a second one.
    attachments_->close();
    attach_->setVisible(false);
    questions_->setMouseChildren(false);
    counter_->setMouseChildren(false);
    timer_->stopTimer();
    refresh();
}

void QuestionsPage::storeAndLeave() {
    const bool isSubmitted = ending_ == Ending::Submitted;
    const Ref<FeedbackManager> manager = Manager::feedBackManager();
    if (!manager->StopFeedback(questions_->answers->records, isSubmitted)) {
        return askToStoreAgain("form_not_stored", manager->writeError(),
                               {this, &QuestionsPage::storeAndLeave});
    }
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
