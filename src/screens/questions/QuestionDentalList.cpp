/*
 * Draws one tooth per sub-question in a row and lets a dialog choose the finding for each.
 * `createInputs` adds a tooth, gives it its earlier answer and spreads all teeth anew, so the row
 * is right after every run. A click leads through `offerOptions` to `choose`, which records the
 * option and then updates the tooth.
 */
#include "screens/questions/QuestionDentalList.h"

#include "runtime/display/MouseEvent.h"
#include "screens/questions/DentalItem.h"
#include "widgets/popup/Hints.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

namespace {

constexpr int optionLook = 2;
constexpr int lesserLook = 3;
constexpr int chosenLook = 7;
constexpr double leastGap = 2;
constexpr double titleGap = 8;
/// Teeth with room to spare grow, which makes them easier to hit.
constexpr double greatestScale = 1.25;

} // namespace

QuestionDentalList::QuestionDentalList()
    : row_(addChild(make<Sprite>())), centre_(getChildByName("center_mc")) {
    // Moved into the row so that it scrolls along with the teeth.
    if (centre_)
        row_->addChild(centre_);
}

double QuestionDentalList::createInputs(double currentY,
                                        const Ref<FormItemViewModel>& buttonsSubQuestoin, int) {
    if (!earlierAnswers_)
        earlierAnswers_ = getMyAnswers();
    // The click listener captures this plain pointer. `teeth_` keeps the tooth alive, and a `Ref`
    // inside the tooth's own listener would make it hold itself.
    DentalItem* tooth = teeth_.emplace_back(row_->addChild(make<DentalItem>())).get();
    tooth->setUp(buttonsSubQuestoin ? buttonsSubQuestoin : make<FormItemViewModel>());
    // One tooth shows one finding, so the first record that belongs to it ends the search. Without
    // a sub-question that is simply the first record.
    for (const Ref<Answer>& record : *earlierAnswers_) {
        if (buttonsSubQuestoin && record->FormItemId != buttonsSubQuestoin->Id)
            continue;
        if (const Ref<Option> option = optionWithId(record->SelectOptionId))
            tooth->updateAnswer(option);
        break;
    }
    tooth->addEventListener(MouseEvent::CLICK, this, [this, tooth] { offerOptions(tooth); });
    spreadTeeth();
    return currentY;
}

Ref<QuestionBase::Option> QuestionDentalList::optionWithId(int selectOptionId) const {
    for (const Ref<Option>& option : options()) {
        if (option->SelectOptionId == selectOptionId)
            return option;
    }
    return nullptr;
}

void QuestionDentalList::spreadTeeth() {
    const QRectF drawn = teeth_.front()->localBounds();
    const double places = double(teeth_.size() + 1);
    const double leastPitch = drawn.width() + leastGap;
    // In an area of 700, six teeth 78 wide get a pitch of 100 against the least of 80, and grow by
    // 1.25. Nine would get 70, so they keep 80 and their size, and the row becomes 800 wide and
    // scrolls.
    const double pitch = std::max(area().width() / places, leastPitch);
    const double scale = std::min(pitch / leastPitch, greatestScale);
    // Only a very long title reaches down to the row, and pushes it on.
    const double y =
        std::max(area().height() / 2, answerArea().top() + titleGap - drawn.top() * scale);
    for (size_t i = 0; i < teeth_.size(); ++i) {
        teeth_[i]->setScale(scale);
        teeth_[i]->setPosition({pitch * double(i + 1), y});
    }
    if (centre_)
        centre_->setPosition({pitch * places / 2, y});

    if (pitch > leastPitch)
        return;
    // The unseen fill makes the gaps between the teeth part of the row, and counts the margins at
    // both ends into its width.
    row_->graphics().fillRect({0, answerArea().top(), pitch * places, answerArea().height()},
                              Qt::transparent);
    scroller_ = make<ScrollKV>(row_, area(),
                               ScrollOptions{.FreeScrollOnTarget_LR = true, .activeEffect = false});
}

void QuestionDentalList::offerOptions(const Ref<DentalItem>& tooth) {
    std::vector<PopButtonEntry> buttons;
    for (const Ref<Option>& option : options()) {
        buttons.emplace_back(
            PopButtonData{.title = option->getTitle(),
                          .buttonFrame = option == tooth->myAnswer ? chosenLook : optionLook,
                          .id = option->SelectOptionId});
    }
    Hints::selector(tooth->buttonSubQuestion->Title, {}, buttons,
                    {this,
                     [this, tooth](PopMenuEvent& pick) {
                         choose(*tooth, optionWithId(pick.buttonID.toInt()));
                     }},
                    {.backButtonFrame = lesserLook});
}

bool QuestionDentalList::showsAnswered() const {
    const RecordList<Answer> mine = getMyAnswers();
    return std::any_of(mine.begin(), mine.end(),
                       [](const Ref<Answer>& record) { return record->isAnswered(); });
}

void QuestionDentalList::choose(DentalItem& tooth, const Ref<Option>& option) {
    // `sampleAnswer` gets nothing but the option, so the tooth's id has to travel in it. The teeth
    // share these option objects, which is why it is set anew before each record is made. An id of
    // 0 means there is no sub-question.
    if (tooth.buttonSubQuestion->Id != 0)
        option->myQuestion = tooth.buttonSubQuestion->Id;
    // Overrides by default, so a new finding replaces the tooth's earlier one.
    answerMe(sampleAnswer(option));
    tooth.updateAnswer(option);
    questionUpdated();
}

} // namespace tavelin
