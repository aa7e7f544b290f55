#pragma once

#include "screens/questions/QuestionBase.h"
#include "survey/records/FormFormViewModel.h"

#include <optional>

namespace tavelin {

/// Shows a form one question at a time, and never one that an answer has switched off. Answers to
/// such a question stay in the list. It reports every change as a QuestionEvent.
class QuestionGenerator final : public MovieClip {
public:
    /// Keeps `myForm`, so a refresh of the todos changes nothing here. When there is no question to
    /// start on, it shows none and sends nothing.
    void setUp(const QRectF& rect, const Ref<FormFormViewModel>& myForm, quint32 startFrom = 0,
               const Ref<AnswerList>& answeredQuestinos = nullptr);

    quint32 totalQuestions() const { return form_ ? form_->totalQuestions() : 0; }
    quint32 currentQuestion() const { return index_; }

    // These raise a RuntimeError while no question shows.
    Ref<FormItemGenerationDataViewModel> currentQuestionViewModel() const;
    RecordList<BinaryDataLiteViewModel> getQuestionFiles() const {
        return currentQuestionViewModel()->Files;
    }
    bool shouldRecord() const { return currentQuestionViewModel()->Item->IsVoiceRecordingEnabled; }
    bool shoudlAttachImage() const {
        return currentQuestionViewModel()->Item->IsImageAttachmentEnabled;
    }
    bool isCurrentQuestionIsRequired() const { return view_->isAnswerRequired(); }

    bool isCurrentQuestionAnswered() const { return view_ && view_->isAnswered(); }
    /// See QuestionBase::refusal.
    QString currentRefusal() const { return view_ ? view_->refusal() : QString(); }
    /// What the question counter shows of the current question.
    bool showsCurrentQuestionAnswered() const { return view_ && view_->showsAnswered(); }

    /// False also when all later questions are switched off.
    bool nextAvailable() const { return firstOpenFrom(index_ + 1).has_value(); }
    bool prevAvailable() const { return index_ > 0; }
    bool nextQuestion();
    bool preveQuestion();
    /// Goes to the first question from there on that is not switched off; without one, it stays.
    /// False for an index outside the form.
    bool selectQuestion(quint32 questionIndex);

    Ref<AnswerList> answers = make<AnswerList>();

private:
    bool isSwitchedOff(quint32 index) const;
    std::optional<quint32> firstOpenFrom(quint32 index) const;
    void moveTo(std::optional<quint32> index);
    void replaceView();
    void drawQuestion();
    void announceChange();

    Ref<FormFormViewModel> form_;
    Ref<QuestionBase> view_;
    QRectF area_;
    quint32 index_ = 0;
};

} // namespace tavelin
