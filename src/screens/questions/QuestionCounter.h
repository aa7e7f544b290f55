#pragma once

#include "screens/questions/QuestionCounterItem.h"

namespace tavelin {

class ScrollKV;

/// A scrolling row with a chip for each question, the first where a line of the language begins.
/// What the art draws in it only gives the row its height. An index outside the row changes
/// nothing.
class QuestionCounter final : public MovieClip {
public:
    QuestionCounter();

    void setUp(quint32 totalQuestions, double areaWidth);
    /// Shows at the next `select`.
    void updateQuestionAnswer(quint32 questionIndex, bool isAnswered);
    /// Marks the chip as current and brings it into view.
    void select(quint32 itemIndex);

    std::vector<Ref<QuestionCounterItem>> questionItems;

private:
    void bringIntoView(const QRectF& chip);

    QRectF viewport_;
    bool rightToLeft_ = false;
    Ref<Sprite> row_ = make<Sprite>();
    Ref<ScrollKV> scroller_;
};

} // namespace tavelin
