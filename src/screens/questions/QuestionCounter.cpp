#include "screens/questions/QuestionCounter.h"

#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

namespace {

constexpr double gap = 20;

} // namespace

QuestionCounter::QuestionCounter() : viewport_(0, 0, 0, height()) {
    removeChildren();
    addChild(row_);
}

void QuestionCounter::setUp(quint32 totalQuestions, double areaWidth) {
    viewport_.setWidth(areaWidth);
    questionItems.clear();
    row_->removeChildren();
    double end = 0;
    for (quint32 i = 0; i < totalQuestions; ++i) {
        const auto chip = make<QuestionCounterItem>(i, QString::number(i + 1));
        chip->setX(i * (chip->width() + gap));
        end = chip->x() + chip->width();
        questionItems.push_back(row_->addChild(chip));
    }
    row_->graphics().clear();
    row_->graphics().fillRect({0, 0, end, viewport_.height()}, Qt::transparent);
    scroller_ = make<ScrollKV>(row_, viewport_,
                               ScrollOptions{.FreeScrollOnTarget_LR = true, .activeEffect = false});
}

void QuestionCounter::updateQuestionAnswer(quint32 questionIndex, bool isAnswered) {
    if (questionIndex >= questionItems.size())
        return;
    if (isAnswered)
        questionItems[questionIndex]->answered();
    else
        questionItems[questionIndex]->notAnswered();
}

void QuestionCounter::select(quint32 itemIndex) {
    if (itemIndex >= questionItems.size())
        return;
    for (const Ref<QuestionCounterItem>& chip : questionItems) {
        if (chip->ID == itemIndex)
            chip->select();
        else
            chip->deselect();
    }
    bringIntoView(questionItems[itemIndex]->boundsInParent());
}

void QuestionCounter::bringIntoView(const QRectF& chip) {
    const QRectF shown = chip.translated(row_->x(), 0);
    const double width = viewport_.width();
    if (shown.left() < 0 || shown.left() > width)
        scroller_->setPose(std::min(0.0, std::max(-chip.left(), width - row_->width())));
    else if (shown.right() > width)
        scroller_->setPose(width - chip.right());
}

} // namespace tavelin
