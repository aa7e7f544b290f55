/*
 * Steps through the questions of a form and shows one view at a time, passing over those that the
 * answers switch off. All ways of moving find an open index and hand it to `moveTo`, which hides
 * the old view and draws the next when that view reports it is gone, or draws at once when there
 * is none. The views share one answer list, so an answer given in one can change which questions
 * are open afterwards.
 */
#include "screens/questions/QuestionGenerator.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "screens/questions/QuestionButtonLists.h"
#include "screens/questions/QuestionDentalList.h"
#include "screens/questions/QuestionEvent.h"
#include "screens/questions/QuestionInputDate.h"
#include "screens/questions/QuestionInputText.h"

namespace tavelin {

namespace {

Ref<QuestionBase> viewFor(int formItemType) {
    switch (QuestionKind(formItemType)) {
    case QuestionKind::SingleChoice:
    case QuestionKind::MultipleChoice:
    case QuestionKind::GroupedSingleChoice:
    case QuestionKind::GroupedMultipleChoice: return make<QuestionButtonLists>();
    case QuestionKind::Number:
    case QuestionKind::SecondNumber:
    case QuestionKind::Text: return make<QuestionInputText>();
    case QuestionKind::Date: return make<QuestionInputDate>();
    case QuestionKind::DentalChart: return make<QuestionDentalList>();
    }
    // A number that matches no kind ends up here. Its view then works as multiple choice, since it
    // is neither of the single-choice kinds.
    Log::debug("Questoin type is undefined : " + QString::number(formItemType));
    return make<QuestionButtonLists>();
}

} // namespace

void QuestionGenerator::setUp(const QRectF& rect, const Ref<FormFormViewModel>& myForm,
                              quint32 startFrom, const Ref<AnswerList>& answeredQuestinos) {
    // Never null after this, so the rest can use the list unchecked.
    answers = answeredQuestinos ? answeredQuestinos : make<AnswerList>();
    // Forgotten before the move below, which would otherwise wait for a view that is already off
    // the stage.
    view_ = nullptr;
    removeChildren();
    form_ = myForm;
    index_ = 0;
    setPosition(rect.topLeft());
    area_ = {{}, rect.size()};
    moveTo(firstOpenFrom(startFrom));
}

Ref<FormItemGenerationDataViewModel> QuestionGenerator::currentQuestionViewModel() const {
    // `index_` is 0 even when no open question was found, so only the view tells whether there is
    // a current one.
    required(view_, "The current question");
    return form_->Items->Items[index_];
}

bool QuestionGenerator::nextQuestion() {
    // When nothing open follows, the current view stays and no event is sent.
    const std::optional<quint32> next = firstOpenFrom(index_ + 1);
    moveTo(next);
    return next.has_value();
}

bool QuestionGenerator::preveQuestion() {
    if (!prevAvailable())
        return false;
    // Relies on the check above, as 0 - 1 would wrap to the greatest index. From 4, with 3 and 2
    // switched off, the loop stops at 1. If it gets to 0 and that is switched off too,
    // `firstOpenFrom` looks forwards from there.
    quint32 index = index_ - 1;
    while (index > 0 && isSwitchedOff(index))
        --index;
    moveTo(firstOpenFrom(index));
    return true;
}

bool QuestionGenerator::selectQuestion(quint32 questionIndex) {
    if (questionIndex >= totalQuestions()) {
        Log::debug("Selected quesiton id is wrong");
        return false;
    }
    // Choosing the current question succeeds without rebuilding its view. One that is switched off
    // leads to the next open one.
    if (questionIndex != index_)
        moveTo(firstOpenFrom(questionIndex));
    return true;
}

bool QuestionGenerator::isSwitchedOff(quint32 index) const {
    return answers->switchesOff(form_->Items->Items[index]->Item->Id);
}

std::optional<quint32> QuestionGenerator::firstOpenFrom(quint32 index) const {
    for (; index < totalQuestions(); ++index) {
        if (!isSwitchedOff(index))
            return index;
    }
    return std::nullopt;
}

void QuestionGenerator::moveTo(std::optional<quint32> index) {
    if (!index)
        return;
    // Changes at once, while the old view may still be closing. `replaceView` draws whatever index
    // is current by then, so a second move in the meantime wins.
    index_ = *index;
    if (view_) {
        // Added before `hide`, so that a view which is gone immediately is not missed.
        view_->addEventListener(QuestionEvent::QUESTION_GONE, this,
                                &QuestionGenerator::replaceView);
        view_->hide();
    } else {
        drawQuestion();
    }
    dispatchEvent(QuestionEvent(QuestionEvent::CURRENT_QUESTION_CHANGED));
    announceChange();
}

void QuestionGenerator::replaceView() {
    // First, since an editor that closes with the view still reports to it.
    view_->removeEventListeners(this);
    removeChild(view_);
    drawQuestion();
}

void QuestionGenerator::drawQuestion() {
    const FormGenerationDataViewModel& content = *form_->Items;
    const Ref<FormItemGenerationDataViewModel>& question = content.Items[index_];
    view_ = addChild(viewFor(question->Item->FormItemType));
    view_->addEventListener(QuestionEvent::QUESTION_ANSWERED, this,
                            &QuestionGenerator::announceChange);
    // Sorts the form's own list, before `setUp` orders it by group. Being stable, it leaves
    // options with an equal `SortOrder` as they were.
    std::stable_sort(question->SelectOptions.begin(), question->SelectOptions.end(),
                     [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
    view_->setUp(area_, question, content.SelectOptions, content.SelectOptionGroups,
                 content.ItemChildren, answers);
}

void QuestionGenerator::announceChange() {
    // Sent after a move and for every answer of the current view, so a listener need not tell the
    // two apart.
    dispatchEvent(QuestionEvent(QuestionEvent::QUESTION_CHANGED));
}

} // namespace tavelin
