/*
 * Lays out numbered chips in a row that scrolls sideways, and keeps the current one in view.
 * `setUp` builds the row and its scroller and has to come first; after that, answers only set a
 * flag on a chip, and `select` restyles the row and scrolls it.
 */
#include "screens/questions/QuestionCounter.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

namespace {

constexpr double gap = 20;

} // namespace

// The height is taken here, while the art's children still give one; the body then removes them.
QuestionCounter::QuestionCounter() : viewport_(0, 0, 0, height()) {
    removeChildren();
    addChild(row_);
}

void QuestionCounter::setUp(quint32 totalQuestions, double areaWidth) {
    viewport_.setWidth(areaWidth);
    questionItems.clear();
    row_->removeChildren();
    // The row's origin is where it begins; right to left it runs leftwards from there, and its
    // scroller starts at the right end.
    const Language& language = Contents::lang();
    rightToLeft_ = language.rtl();
    double end = 0;
    for (quint32 i = 0; i < totalQuestions; ++i) {
        const auto chip = make<QuestionCounterItem>(i, QString::number(i + 1));
        // With chips 60 wide the third begins at 160 and ends at 220; right to left it spans -220
        // to -160.
        const double start = i * (chip->width() + gap);
        chip->setX(language.lineLeft(start, chip->width(), 0));
        end = start + chip->width();
        questionItems.push_back(row_->addChild(chip));
    }
    row_->graphics().clear();
    row_->graphics().fillRect({language.lineLeft(0, end, 0), 0, end, viewport_.height()},
                              Qt::transparent);
    scroller_ = make<ScrollKV>(row_, viewport_,
                               ScrollOptions{.FreeScrollOnTarget_LR = true,
                                             .activeEffect = false,
                                             .RevertX = rightToLeft_});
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
    // Goes through the whole row, since `deselect` is also what shows a changed answer flag.
    for (const Ref<QuestionCounterItem>& chip : questionItems) {
        if (chip->ID == itemIndex)
            chip->select();
        else
            chip->deselect();
    }
    bringIntoView(questionItems[itemIndex]->boundsInParent());
}

void QuestionCounter::bringIntoView(const QRectF& chip) {
    // Worked out from where the row begins: its left edge, or right to left its right edge.
    const double width = viewport_.width();
    // Its own inverse, so it turns positions into distances from the start and back.
    const auto fromStart = [&](double x) { return rightToLeft_ ? width - x : x; };
    const double rowStart = fromStart(row_->x());
    const double chipStart = rightToLeft_ ? -chip.right() : chip.left();
    const double chipEnd = rightToLeft_ ? -chip.left() : chip.right();
    const double shownStart = rowStart + chipStart;
    // A chip wholly out of view moves to the front, as far as the row's end allows. With a view of
    // 280 and a row of 780, a chip at 400 gives -400, but one at 720 stops at -500. A chip merely
    // cut off at the end, from 240 to 300, moves the row by just 20.
    if (shownStart < 0 || shownStart > width)
        scroller_->setPose(fromStart(std::min(0.0, std::max(-chipStart, width - row_->width()))));
    else if (rowStart + chipEnd > width)
        scroller_->setPose(fromStart(width - chipEnd));
}

} // namespace tavelin
