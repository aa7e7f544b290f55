#pragma once

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "screens/questions/QuestionBase.h"

namespace tavelin {

/// A question with one field, whose one answer answers it however many sub-questions it has.
class QuestionInputBase : public QuestionBase {
protected:
    size_t answersNeeded() const override { return 1; }

    /// Puts `input` `currentY` below the title but no lower than the area allows, with its edge on
    /// the side where the question's lines begin: on a screen wider than the field, the two line
    /// up there.
    void place(DisplayObject& input, double currentY) const {
        const double lowest = std::max(0.0, answerArea().height() - input.height());
        input.setY(answerArea().top() + std::min(currentY, lowest));
        const QRectF box = input.boundsInParent();
        const double left = Contents::lang().lineLeft(0, box.width(), answerArea().width());
        input.setX(input.x() + left - box.left());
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
