/*
 * Builds a choice question as a two-column grid of buttons inside one scrolling container and
 * turns taps into answer records. Each run of `createInputs` appends a heading and a full set of
 * buttons below what is already there, and marks earlier choices from a list of answers read on
 * the first run. Later a tap arrives as GOZINE_SELECTED, changes the look of the buttons and adds
 * or removes a record through the base class; the free-text option asks for its text in a pop-up
 * first. Every button works on its own copy of an option, which carries the typed text and the
 * sub-question it belongs to.
 */
#include "screens/questions/QuestionButtonLists.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/display/AnimData.h"
#include "foundation/display/Obj.h"
#include "runtime/art/ArtLibrary.h"
#include "screens/questions/GozineEvent.h"
#include "screens/questions/GozineItem.h"
#include "screens/questions/GroupTextParag.h"
#include "widgets/popup/PopMenu1.h"
#include "widgets/scroll/ScrollKV.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr size_t columns = 2;
/// The rows are spaced so that this many fill the answer area.
constexpr size_t rowsInView = 2;
constexpr double fadeStep = 0.25;

/// Blanks, and the marks that are not seen, answer nothing.
bool isBlank(const QString& text) {
    // `all_of` is true for an empty text, so that counts as blank too. Other_Format covers marks
    // such as the zero-width joiner and the direction marks, which `isSpace` does not report.
    return std::ranges::all_of(
        text, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
}

/// The gap that spreads `count` things of that size evenly over `room`.
double gapFor(size_t count, double size, double room) {
    // There is one gap more than things, since both ends get one: two things of 200 in a room of
    // 640 leave 240 for three gaps, 80 each.
    return (room - double(count) * size) / double(count + 1);
}

} // namespace

QuestionButtonLists::QuestionButtonLists()
    : container_(addChild(make<Sprite>())), more_(getChildByName("more_mc")) {
    if (more_) {
        // The container was added after the art's own children, so the mark is added again to lie
        // over the options.
        addChild(more_);
        addEventListener(Event::ENTER_FRAME, this, &QuestionButtonLists::placeMoreMark);
        Obj::setButton(more_, {this, &QuestionButtonLists::showNextRow});
    }
    addEventListener(GozineEvent::GOZINE_SELECTED, this, &QuestionButtonLists::optionTapped);
}

double QuestionButtonLists::createInputs(double currentY,
                                         const Ref<FormItemViewModel>& buttonsSubQuestoin,
                                         int questionIndex) {
    // From here on `currentY` and the buttons' positions count from the corner of the answer area.
    container_->setPosition(answerArea().topLeft());
    if (buttonsSubQuestoin)
        currentY = addHeading(currentY, *buttonsSubQuestoin, questionIndex);
    // Read once per view: the list covers all sub-questions, so it serves the later runs as well.
    if (!earlierAnswers_)
        earlierAnswers_ = getMyAnswers();
    currentY = addButtons(currentY, buttonsSubQuestoin);

    // Redrawn on each run down to the height reached so far. The unseen fill makes the gaps
    // between the buttons part of the container, and gives it the full height that `showNextRow`
    // measures.
    container_->graphics().clear();
    container_->graphics().fillRect({0, 0, answerArea().width(), currentY}, Qt::transparent);
    container_->setAlpha(0);
    AnimData::fadeIn(container_, {}, fadeStep);
    scroller_ =
        make<ScrollKV>(container_, answerArea(),
                       ScrollOptions{.FreeScrollOnTarget_TD = true,
                                     .activeEffect = options().size() > columns * rowsInView});
    return currentY;
}

double QuestionButtonLists::addHeading(double y, const FormItemViewModel& subQuestion, int index) {
    const auto heading = make<GroupTextParag>(index);
    heading->setWidth(area().width());
    // The heading is as wide as the whole area, not just the answer area, and is centred on the
    // latter. With widths of 1000 and 800 it starts at -100.
    heading->setPosition({(answerArea().width() - area().width()) / 2, y});
    container_->addChild(heading)->setText(subQuestion.Title);
    return y + heading->height();
}

double QuestionButtonLists::addButtons(double y, const Ref<FormItemViewModel>& subQuestion) {
    // Single choice has round marks, multiple choice square boxes.
    const QString look =
        isSingleChoice() ? QStringLiteral("GozineItem") : QStringLiteral("GozineItemMultiple");
    // Never shown; it only gives the size by which the whole grid is spaced.
    const auto sample = ArtLibrary::create<GozineItem>(look);
    const QSizeF size(sample->width(), sample->height());
    const Language& language = Contents::lang();
    // In an area 520 high, buttons of 200 get gaps of 40, so a row step is 240. Further rows keep
    // this gap and run on below the area.
    const double gapY = gapFor(rowsInView, size.height(), answerArea().height());
    rowStep_ = gapY + size.height();
    for (size_t rowStart = 0; rowStart < options().size(); rowStart += columns) {
        const size_t count = std::min(columns, options().size() - rowStart);
        // Worked out for each row, so a single button left in the last one is centred: at 200 wide
        // in 640 its gap is 220, where a full row has 80.
        const double gapX = gapFor(count, size.width(), answerArea().width());
        y += gapY;
        for (size_t column = 0; column < count; ++column) {
            const Ref<GozineItem> button =
                container_->addChild(ArtLibrary::create<GozineItem>(look));
            // Counted from where a line of the language begins; `lineLeft` turns it into a left
            // edge.
            const double start = gapX + double(column) * (size.width() + gapX);
            button->setPosition({language.lineLeft(start, size.width(), answerArea().width()), y});
            // A copy, because the sets of all sub-questions are built from the same options, and
            // because a typed text replaces the title in it. The form's option keeps its own title
            // for `showOwnTitle`.
            button->setUp(options()[rowStart + column]->clone(), subQuestion);
            showEarlierChoice(*button);
            buttons_.push_back(button);
        }
        y += size.height();
    }
    return y;
}

bool QuestionButtonLists::isSingleChoice() const {
    return kind() == QuestionKind::SingleChoice || kind() == QuestionKind::GroupedSingleChoice;
}

void QuestionButtonLists::showEarlierChoice(GozineItem& button) const {
    const int subQuestion = button.data->myQuestion;
    for (const Ref<Answer>& record : required(earlierAnswers_, "The earlier answers")) {
        // Each sub-question repeats the same option ids, so the id alone is not enough to find the
        // button. A sub-question of -1 means there is none, and then the id decides.
        if (record->SelectOptionId != button.id() ||
            (subQuestion != -1 && record->FormItemId != subQuestion))
            continue;
        button.select();
        if (button.id() == freeTextOption)
            button.changeTitle(record->Value);
    }
}

void QuestionButtonLists::placeMoreMark() {
    // Whole rows fill the area exactly, so nothing else shows that the grid goes on.
    const double edge = answerArea().bottom();
    more_->setPosition({answerArea().center().x(), edge});
    // The mark goes once the middle of the last button has come above the bottom edge, so a few
    // units of scrolling left over do not keep it.
    more_->setVisible(!buttons_.empty() &&
                      container_->y() + buttons_.back()->y() + buttons_.back()->height() / 2 >
                          edge);
}

void QuestionButtonLists::showNextRow() {
    const double shown = container_->y() - answerArea().top();
    // Both values are zero at the top and negative further down. With an area of 520 and options
    // 960 high the last position is -440, so the second tap stops there and not at -480. Options
    // shorter than the area give 0 and stay put.
    const double last = std::min(0.0, answerArea().height() - container_->height());
    scroller_->setPose(NaN, std::max(last, shown - rowStep_));
}

void QuestionButtonLists::optionTapped(GozineEvent& event) {
    event.stopPropagation();
    const Ref<GozineItem>& button = event.gozineItem;
    const bool isSingle = isSingleChoice();
    for (const Ref<GozineItem>& other : buttons_) {
        // Buttons give way only within their own sub-question. This changes just their look; their
        // records go further down, through `answerMe` or `removeAnswersOf`.
        if (isSingle && other != button && other->data->myQuestion == button->data->myQuestion)
            other->deselect();
    }
    // A second tap takes the choice back in a single choice as well, so the question can become
    // unanswered again.
    if (button->isSelected()) {
        button->deselect();
        removeMyAnswer(sampleAnswer(button->data));
        if (button->id() == freeTextOption)
            showOwnTitle(*button);
    } else if (button->id() == freeTextOption) {
        // Until a text is taken it answers nothing, also on the disk should the application end
        // meanwhile; a single choice has given up the others all the same.
        button->select();
        if (isSingle)
            removeAnswersOf(*sampleAnswer(button->data));
        askForText(button);
    } else {
        button->select();
        // A single choice replaces whatever its sub-question had, a multiple choice adds a record
        // beside the others.
        answerMe(sampleAnswer(button->data), isSingle);
    }
    questionUpdated();
}

void QuestionButtonLists::askForText(const Ref<GozineItem>& button) {
    const SmartObject& texts = Contents::lang().t;
    const QString label = texts["other_items"];
    PopMenuContent content{.mainTXT = texts["write_otehr_item"],
                           .buttonList = {texts["answer_button"]}};
    // A title equal to the label means no text has been taken yet, so the field starts empty;
    // otherwise the earlier text is offered for editing. The label is also the key under which the
    // field is read back.
    content.fieldDatas.emplace().addField(
        label, button->title() == label ? QStringLiteral("") : button->title(), {.numLine = 2});
    PopMenu1::popUp({}, content,
                    {.onButtonSelects = {this, [this, button, label](PopMenuEvent& pick) {
                                             takeText(*button, pick.field.value(label).toString());
                                         }}});
}

void QuestionButtonLists::takeText(GozineItem& button, const QString& text) {
    if (isBlank(text))
        return takeBack(button);
    // Set first, since the record is made from this data.
    button.data->setTitle(text);
    const Ref<Answer> record = sampleAnswer(button.data);
    // A multiple choice does not override, so without this an edited text would be recorded beside
    // the one it replaces.
    removeMyAnswer(record);
    answerMe(record, isSingleChoice());
    button.changeTitle(text);
    questionUpdated();
}

void QuestionButtonLists::takeBack(GozineItem& button) {
    showOwnTitle(button);
    button.deselect();
    removeMyAnswer(sampleAnswer(button.data));
    questionUpdated();
}

void QuestionButtonLists::showOwnTitle(GozineItem& button) {
    // The prompt then offers an empty field for the option's own title.
    for (const Ref<Option>& option : options()) {
        if (option->SelectOptionId == button.id())
            button.data->setTitle(option->getTitle());
    }
    button.changeTitle(button.title());
}

} // namespace tavelin
