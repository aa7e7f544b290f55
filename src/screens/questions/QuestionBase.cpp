/*
 * Lays out one question and changes its answers. setUp picks out the sub-questions, prepares the
 * options, places the title and then has createInputs build the inputs from top to bottom. Answers
 * live in the list given to setUp, which may hold other questions' records, so reading and
 * removing go by FormItemId. sampleAnswer builds a record without storing it, answerMe and
 * removeMyAnswer change the list, and questionUpdated sends the event.
 */
#include "screens/questions/QuestionBase.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/json/JSONParser.h"
#include "runtime/core/Log.h"
#include "screens/questions/QuestionEvent.h"
#include "widgets/elements/TextParag.h"

#include <QJsonDocument>

#include <limits>

namespace tavelin {

namespace {

template <class Records>
void logForDebugging(const Records& records) {
    // The records are turned into JSON only when debug1 is set, which spares other runs the work.
    if (Contents::config().debug1)
        Log::debug(QJsonDocument::fromJson(JSONParser::stringifyUtf8(records)).toJson());
}

} // namespace

QString withoutLineBreaks(QString text) {
    return text.remove(u'\n').remove(u'\r');
}

QuestionBase::QuestionBase() : title_(getChildByName<TextParag>("question_mc")) {
    addEventListener(Event::REMOVED_FROM_STAGE, this, &QuestionBase::unLoad);
}

void QuestionBase::setUp(const QRectF& rect,
                         const Ref<FormItemGenerationDataViewModel>& questionData,
                         const RecordList<SelectOptionViewModel>& selectOptios,
                         const RecordList<FormItemSelectOptionGroupViewModel>& groupOptions,
                         const RecordList<FormItemViewModel>& ItemChildren,
                         const Ref<AnswerList>& oldAnswers) {
    area_ = answerArea_ = rect;
    question_ = questionData;
    groups_ = groupOptions;
    answers_ = oldAnswers;
    for (const Ref<FormItemViewModel>& child : ItemChildren) {
        // The list may hold children of other questions. Matches are appended to those already
        // held, so setUp is meant for one call per object.
        if (child->ParentId == question_->Item->Id)
            subQuestions_.push_back(child);
    }
    logForDebugging(subQuestions_);
    prepareOptions(selectOptios);
    logForDebugging(question_);

    title_->setWidth(area_.width());
    title_->setUp(withoutLineBreaks(question_->Item->Title),
                  {.scrollEffect = false, .userBitmap = false});
    // Moving the top keeps the bottom where it is: an area from 0 to 800 under a title 120 high
    // leaves 120 to 800, a height of 680.
    answerArea_.setTop(title_->height());

    // A question without sub-questions gets a single call with a null one; the loop below then
    // does not run.
    if (subQuestions_.empty())
        createInputs(0, nullptr, 0);
    double currentY = 0;
    // Each call returns the y at which the next sub-question starts.
    for (size_t i = 0; i < subQuestions_.size(); ++i)
        currentY = createInputs(currentY, subQuestions_[i], int(i));
}

void QuestionBase::prepareOptions(const RecordList<SelectOptionViewModel>& texts) {
    RecordList<Option>& list = question_->SelectOptions;
    bool hasFreeText = false;
    for (const Ref<Option>& option : list) {
        option->updateFromOptionList(texts);
        hasFreeText |= option->SelectOptionId == freeTextOption;
    }
    // The list is the question's own, so an added option stays in its data; the check keeps a
    // second one from being added when the same data is set up again.
    if (question_->Item->IsNewListItemAllowed && !hasFreeText) {
        const Ref<Option>& other = list.emplace_back(make<Option>());
        other->SelectOptionId = freeTextOption;
        other->SortOrder = std::numeric_limits<qint32>::max();
        other->setTitle(Contents::lang().t["other_items"]);
    }
    if (kind() == QuestionKind::GroupedSingleChoice ||
        kind() == QuestionKind::GroupedMultipleChoice) {
        // The sort is stable, so options keep their order within a group: groups 2, 1, 2 become 1,
        // 2, 2 with the first 2 still ahead of the other.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->GroupId < b->GroupId; });
    }
}

// By default nothing is built and no height is taken.
double QuestionBase::createInputs(double currentY, const Ref<FormItemViewModel>&, int) {
    return currentY;
}

void QuestionBase::unLoad() {
    Log::debug("A question has left the stage");
}

void QuestionBase::show() {
    setVisible(true);
    dispatchEvent(QuestionEvent(QuestionEvent::QUESTION_READY));
}

void QuestionBase::hide() {
    setVisible(false);
    dispatchEvent(QuestionEvent(QuestionEvent::QUESTION_GONE));
}

bool QuestionBase::isAnswered() const {
    const RecordList<Answer> mine = getMyAnswers();
    const auto answered = std::count_if(mine.begin(), mine.end(),
                                        [](const auto& record) { return record->isAnswered(); });
    // When no answers are needed this holds even without a record; with 3 needed, two answered
    // records are not enough.
    return size_t(answered) >= answersNeeded();
}

RecordList<Answer> QuestionBase::getMyAnswers(int myFormID) const {
    // -1 stands for this question. Another id replaces only that one: records of the sub-questions
    // are included either way.
    const int ownId = myFormID == -1 ? question_->Item->Id : myFormID;
    RecordList<Answer> mine;
    for (const Ref<Answer>& record : answers_->records) {
        const auto isItsItem = [&](const auto& item) { return item->Id == record->FormItemId; };
        if (record->FormItemId == ownId ||
            std::any_of(subQuestions_.begin(), subQuestions_.end(), isItsItem))
            mine.push_back(record);
    }
    return mine;
}

Ref<Answer> QuestionBase::sampleAnswer(const Ref<Option>& gozine, const QString& textAns) const {
    auto record = make<Answer>();
    // An option bound to a sub-question answers that one; -1 means unbound, and the record goes to
    // the question itself.
    record->FormItemId =
        gozine && gozine->myQuestion != -1 ? gozine->myQuestion : question_->Item->Id;
    if (gozine) {
        record->SelectOptionId = gozine->SelectOptionId;
        record->setDisabledFormItemIds(gozine->DisabledFormItemIds);
        if (gozine->SelectOptionId == freeTextOption)
            record->Value = gozine->getTitle();
    }
    // Given text wins over the free-text title set above. An empty string that is not null counts
    // as given, and clears the value.
    if (!textAns.isNull())
        record->Value = textAns;
    return record;
}

void QuestionBase::answerMe(const Ref<Answer>& anAnswer, bool override) {
    // Overriding drops every record of the same item first, so one choice replaces another;
    // without it the record joins those already there, as several choices need.
    if (override)
        removeAnswersOf(*anAnswer);
    answers_->records.push_back(anAnswer);
}

void QuestionBase::removeAnswersOf(const Answer& anAnswer) {
    std::erase_if(answers_->records, [&](const Ref<Answer>& record) {
        return record->FormItemId == anAnswer.FormItemId;
    });
}

void QuestionBase::removeMyAnswer(const Ref<Answer>& anAnswer) {
    // Records are matched by item and option, not by identity, so a fresh one from sampleAnswer is
    // enough to remove a stored one.
    std::erase_if(answers_->records, [&](const Ref<Answer>& record) {
        return record->FormItemId == anAnswer->FormItemId &&
               record->SelectOptionId == anAnswer->SelectOptionId;
    });
}

void QuestionBase::questionUpdated() {
    // Changing the list sends no event by itself, so listeners learn of a new or removed answer
    // only through this call.
    dispatchEvent(QuestionEvent(QuestionEvent::QUESTION_ANSWERED));
}

} // namespace tavelin
