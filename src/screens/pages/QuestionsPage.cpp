/*
 * Runs the interview up to its last question: it lays the page out, starts generator, counter and
 * timer, and turns taps into moves. The generator holds the current question and the answers, and
 * its events drive the page: questionShown() sets the controls for a new question, refresh() the
 * counter, the kept answers and the state of Next and Previous. Each move first commits the open
 * editor, then asks holdsBack(), and only then changes the question. When Next finds no further
 * question, askToSubmit() takes over; once `ending_` is set, Next only tries to store the form
 * again.
 */
#include "screens/pages/QuestionsPage.h"

#include "content/language/Language.h"
#include "content/navigation/PageControllEvent.h"
#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "media/location/MyLocation.h"
#include "runtime/art/Theme.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "screens/questions/MapAndLocations.h"
#include "screens/questions/MyTimer.h"
#include "screens/questions/QuestionAttachments.h"
#include "screens/questions/QuestionCounter.h"
#include "screens/questions/QuestionEvent.h"
#include "screens/questions/QuestionGenerator.h"
#include "screens/questions/QuestionPicture.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/TitleText.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopButton.h"

namespace tavelin {

namespace {

// Frame 1 is the enabled look and frame 2 the disabled one; the mouse is switched along with it,
// so a greyed button takes no taps.
void enable(PopButton& button, bool isEnabled) {
    button.gotoAndStop(isEnabled ? 1 : 2);
    button.setMouseEnabled(isEnabled);
}

} // namespace

QuestionsPage::QuestionsPage()
    : questions_(Obj::findThisClass<QuestionGenerator>(this)),
      counter_(Obj::findThisClass<QuestionCounter>(this)),
      timer_(Obj::findThisClass<MyTimer>(this, true)),
      map_(Obj::findThisClass<MapAndLocations>(this)),
      area_(getChildByName("question_area_mc")),
      next_(getChildByName<PopButton>("next_mc")),
      previous_(getChildByName<PopButton>("preve_mc")),
      info_(getChildByName("info_mc")),
      attach_(getChildByName("attach_mc")) {
    // Both are used without a further check each time a question is shown, so art that lacks one
    // is refused here.
    if (!info_ || !attach_) {
        throw TextMessage("Add  \"attach_mc\"  and  \"info_mc\"  button on QuestionPage to show "
                          "the question description with it");
    }
    picture_ = make<QuestionPicture>(this);
    attachments_ = make<QuestionAttachments>(this);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &QuestionsPage::leftStage);
    // The question is looked up at the tap, so the button needs setting only once for the whole
    // interview.
    Obj::setButton(attach_, {this, [this] {
                                 attachments_->attachTo(questions_->currentQuestionViewModel());
                             }});
}

void QuestionsPage::setUp(const PageData& pageData) {
    // The area only marks where questions go: layOut() reads its position and height, and it is
    // never shown itself.
    area_->setVisible(false);
    MyLocation::start();
    // Without such a link, leave() goes back to the last page after a submission.
    if (!pageData.links1.empty())
        linkAfterSubmission_ = pageData.links1.front();
    isQuestionsLocked = Contents::config().flag("controllTheRequiredQuestions");
    isItRealQuestion = Manager::feedBackManager()->isTheLastFormReal();

    // Both stay off until refresh() judges the question on view.
    enable(*next_, false);
    enable(*previous_, false);
    next_->addEventListener(MouseEvent::CLICK, this, &QuestionsPage::nextTapped);
    previous_->addEventListener(MouseEvent::CLICK, this, &QuestionsPage::previousTapped);

    const QRectF area = layOut();
    const Ref<FormFormViewModel> form = Manager::todoManager()->getSelectedTodosForm();
    if (form && form->totalQuestions() > 0)
        startInterview(form, area);
    else
        showNoQuestions();
    // A form without questions still gives the page its title.
    if (form)
        dispatchEvent(TitleEvent(form->Form->Title));

    Obj::setButton(getChildByName("map_mc"), {this, [this] { map_->show2(); }});
    if (map_)
        map_->setUp(Manager::todoManager()->getSelectedTodo());
    Obj::setButton(
        info_,
        {this, [this] { Hints::show(questions_->currentQuestionViewModel()->Item->Description); }});
}

QRectF QuestionsPage::layOut() {
    // A wider screen gives the question, its answers and the counter room up to a width that still
    // reads as one column.
    const double pageWidth = Contents::config().pageRect().width();
    // With a page 1000 wide and a measure of 700, the column runs from -350 to 350; without a
    // measure it takes the whole page.
    const double width =
        std::min(pageWidth, service<Theme>().measure("questionWidth").value_or(pageWidth));
    counter_->setX(-width / 2);
    // If the stage is 200 wider than the design, the spread is 100: a control at -250 moves to
    // -350, and one at 250 to 350.
    const double spread = Contents::config().deltaStageRect().width() / 2;
    // The controls keep their distance from the edge on their side.
    for (const char* name : {"next_mc", "attach_mc", "info_mc", "lightImage_mc",
                             "question_image_mc", "map_mc", "preve_mc"}) {
        if (const Ref<DisplayObject> control = getChildByName(name))
            control->setX(control->x() + (control->x() < 0 ? -spread : spread));
    }
    nextRow_.emplace(std::vector{attach_, getChildByName("lightImage_mc")});
    previousRow_.emplace(
        std::vector{getChildByName("map_mc"), info_, getChildByName("question_image_mc")});
    return {-width / 2, area_->y(), width, area_->height()};
}

void QuestionsPage::startInterview(const Ref<FormFormViewModel>& form, const QRectF& area) {
    counter_->setUp(form->totalQuestions(), area.width());
    counter_->addEventListener(QuestionEvent::QUESTION_WANT_TO_CHANGE, this,
                               &QuestionsPage::chipTapped);
    // The listeners go on before setUp(), so that nothing it sends for the first question is
    // missed.
    questions_->addEventListener(QuestionEvent::CURRENT_QUESTION_CHANGED, this,
                                 &QuestionsPage::questionShown);
    questions_->addEventListener(QuestionEvent::QUESTION_CHANGED, this, &QuestionsPage::refresh);
    questions_->setUp(area, form);

    // A limit of 5 is passed on as 300. Zero or a negative limit becomes 0, with false as the
    // second argument.
    const qint64 limit = std::max(0, form->Form->AnswerTimeLimit);
    timer_->startTimer(limit * 60, limit > 0);
    // Only a real form holds page changes back; leave() lifts this with LET_PAGE_CHANGE.
    if (isItRealQuestion) {
        dispatchEvent(PageControllEvent(PageControllEvent::PREVENT_PAGE_CHANGING,
                                        {this, &QuestionsPage::askToLeave}, this));
    }
}

void QuestionsPage::showNoQuestions() {
    const auto notice = getChildByName<Sprite>("no_questions_mc");
    for (const Ref<DisplayObject>& part : childView())
        part->setVisible(part == notice);
    Obj::findThisClass<TitleText>(notice)->setUp(Contents::lang().t["no_questions_loaded_yet"]);
}

void QuestionsPage::questionShown() {
    const Ref<FormItemGenerationDataViewModel> question = questions_->currentQuestionViewModel();
    // A null question stands for no recording, which is the case in a demo and for questions that
    // ask for none.
    attachments_->record(isItRealQuestion && questions_->shouldRecord() ? question : nullptr);
    attach_->setVisible(questions_->shoudlAttachImage());
    attachments_->show(question);
    info_->setVisible(!question->Item->Description.isEmpty());
    picture_->show(questions_->getQuestionFiles());
    nextRow_->closeUp();
    previousRow_->closeUp();
}

void QuestionsPage::refresh() {
    // finish() sets `ending_` before freeze() calls this, so the answers are not kept again once
    // the form is being handed over.
    if (isItRealQuestion && !ending_)
        Manager::feedBackManager()->keepAnswers(questions_->answers->records);
    counter_->updateQuestionAnswer(questions_->currentQuestion(),
                                   questions_->showsCurrentQuestionAnswered());
    counter_->select(questions_->currentQuestion());
    // A tap on Next then says why the question cannot be left.
    enable(*next_, mayGoOn() || !questions_->currentRefusal().isEmpty());
    // Next stays on after the end so that storing can be tried again, but Previous does not, as
    // the answers are fixed by then.
    enable(*previous_, !ending_ && questions_->prevAvailable());
}

bool QuestionsPage::mayGoOn() const {
    if (!isItRealQuestion)
        return questions_->nextAvailable();
    // With locking on, a required question without an answer gives false, while an optional one
    // gives true. Without locking, or after the end, nothing is held.
    return ending_ || !isQuestionsLocked || questions_->isCurrentQuestionAnswered() ||
           !questions_->isCurrentQuestionIsRequired();
}

bool QuestionsPage::holdsBack() {
    // The refusal is a key into the language texts, and the same key with "_required" added must
    // have a text too.
    const QString refusal = questions_->currentRefusal();
    if (refusal.isEmpty())
        return false;
    // Emptying the field skips only a question that Next lets go unanswered.
    const bool mustBeAnswered =
        isItRealQuestion && isQuestionsLocked && questions_->isCurrentQuestionIsRequired();
    // Read while the field is put right; it stays until it is closed.
    Hints::show(Contents::lang().t[mustBeAnswered ? refusal + "_required" : refusal],
                {.delyTime = 0});
    return true;
}

void QuestionsPage::commitEditor() {
    // A keyboard may still be composing a word, which the view has not seen yet.
    stage()->dropFocus();
}

void QuestionsPage::nextTapped() {
    if (!nextTaps_.take())
        return;
    commitEditor();
    // The order of the tests matters: nextQuestion() moves on by itself and gives false only when
    // it could not, and the recording is then settled before the member is asked to submit.
    if (ending_)
        store(OnFailure::Stay);
    else if (!holdsBack() && mayGoOn() && !questions_->nextQuestion() && keepsRecording())
        askToSubmit();
}

void QuestionsPage::previousTapped() {
    if (!previousTaps_.take())
        return;
    commitEditor();
    // Going back ignores whether a required question was answered; only an entry that cannot be
    // recorded stops it.
    if (!holdsBack())
        questions_->preveQuestion();
}

void QuestionsPage::chipTapped(const QuestionEvent& event) {
    commitEditor();
    const auto index = quint32(event.questionIndex);
    // The index is compared first, so a tap on the current question's own chip brings up no hint.
    if (index == questions_->currentQuestion() || holdsBack())
        return;
    // With locking on and question 4 on view, chip 2 opens at once, but chip 6 only if it has been
    // answered.
    if (!isQuestionsLocked || event.isAnswered || index < questions_->currentQuestion())
        questions_->selectQuestion(index);
}

void QuestionsPage::leftStage() {
    picture_->cancel();
    // After a finished interview this is the second close(), since finish() has called it already.
    attachments_->close();
    // A sign-out can take a demo away from under one of its dialogs.
    if (Hints::isOpen())
        Hints::hide();
}

} // namespace tavelin
