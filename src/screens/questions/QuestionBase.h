#pragma once

#include "runtime/display/MovieClip.h"
#include "screens/questions/AnswerList.h"
#include "screens/questions/QuestionKind.h"
#include "survey/records/FormGenerationDataViewModel.h"

namespace tavelin {

class TextParag;

/// Shows one question, for one visit of it. Every change goes into the shared answer list at once,
/// and a later view of the question reads it back from there. Its art holds `question_mc`.
class QuestionBase : public MovieClip {
public:
    using Option = FormItemSelectOptionGenerationDataViewModel;

    /// The `SelectOptionId` of the option whose answer is typed.
    static constexpr int freeTextOption = -1;

    QuestionBase();

    /// Once. Completes the question's options in the form itself: their titles, the free-text
    /// option and the order by group.
    void setUp(const QRectF& rect, const Ref<FormItemGenerationDataViewModel>& questionData,
               const RecordList<SelectOptionViewModel>& selectOptios,
               const RecordList<FormItemSelectOptionGroupViewModel>& groupOptions,
               const RecordList<FormItemViewModel>& ItemChildren,
               const Ref<AnswerList>& oldAnswers);

    void show();
    void hide();

    bool isAnswered() const;
    /// Whether the question counter ticks it; by default when it is answered.
    virtual bool showsAnswered() const { return isAnswered(); }
    bool isAnswerRequired() const { return question_->IsRequired; }
    /// Why what was typed cannot be recorded, as the id of the language's text; empty when it can
    /// be, or nothing was typed. The question is then left only once it is mended or cleared. The
    /// text of that id followed by "_required" says it for a question that must be answered.
    virtual QString refusal() const { return {}; }

protected:
    /// Lays out the inputs of one sub-question, or of a question that has none, from `currentY`
    /// down. Answers the height below them.
    virtual double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                                int questionIndex);
    /// Runs when the view leaves the stage.
    virtual void unLoad();
    /// How many answered records answer the question, whichever sub-questions they belong to.
    virtual size_t answersNeeded() const { return std::max<size_t>(1, subQuestions_.size()); }

    /// Those of the question, or of `myFormID` in its place, and of its sub-questions.
    RecordList<Answer> getMyAnswers(int myFormID = -1) const;
    /// A new record that is not yet in the list.
    Ref<Answer> sampleAnswer(const Ref<Option>& gozine = nullptr,
                             const QString& textAns = {}) const;
    /// With `override` it takes the place of every record of its (sub-)question.
    void answerMe(const Ref<Answer>& anAnswer, bool override = true);
    /// Removes the records with the same (sub-)question and option.
    void removeMyAnswer(const Ref<Answer>& anAnswer);
    /// Removes every record of the same (sub-)question.
    void removeAnswersOf(const Answer& anAnswer);
    void questionUpdated();

    QuestionKind kind() const { return QuestionKind(question_->Item->FormItemType); }
    const RecordList<Option>& options() const { return question_->SelectOptions; }
    const QRectF& area() const { return area_; }
    /// The area below the title.
    const QRectF& answerArea() const { return answerArea_; }

private:
    void prepareOptions(const RecordList<SelectOptionViewModel>& texts);

    Ref<TextParag> title_;
    Ref<FormItemGenerationDataViewModel> question_;
    RecordList<FormItemSelectOptionGroupViewModel> groups_;
    RecordList<FormItemViewModel> subQuestions_;
    Ref<AnswerList> answers_;
    QRectF area_;
    QRectF answerArea_;
};

/// `text` with its line feeds and carriage returns taken out.
QString withoutLineBreaks(QString text);

} // namespace tavelin
