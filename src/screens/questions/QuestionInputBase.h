#pragma once

#include "screens/questions/QuestionBase.h"

namespace tavelin {

/// A question with one field, whose one answer answers it however many sub-questions it has.
class QuestionInputBase : public QuestionBase {
protected:
    size_t answersNeeded() const override { return 1; }

    /// Centres `input`, whose origin is its top centre, `currentY` below the title but no lower
    /// than the area allows.
    void place(DisplayObject& input, double currentY) const {
        const double lowest = std::max(0.0, answerArea().height() - input.height());
        input.setPosition(
            {answerArea().width() / 2, answerArea().top() + std::min(currentY, lowest)});
    }

    /// Empty while the question is not answered.
    QString earlierValue() const {
        return isAnswered() ? getMyAnswers().front()->Value : QStringLiteral("");
    }

    /// Without a value, the question's answer is removed.
    void record(const std::optional<QString>& value) {
        if (value)
            answerMe(sampleAnswer(nullptr, *value));
        else
            removeMyAnswer(sampleAnswer());
        questionUpdated();
    }
};

} // namespace tavelin
