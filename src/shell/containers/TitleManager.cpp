/*
 * Plays the bar out, changes the title on frame 1 and plays the bar in again. setUp() stores the
 * request and keeps a copy of the event it replaces in the shared Bar. step() compares the two ids
 * and, once the bar is hidden, makes the new event the current one, so that the next frame starts
 * the way in. Before each step placeLine() fits the title's line to the screen and the language.
 */
#include "shell/containers/TitleManager.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/pages/PageData.h"
#include "foundation/display/Obj.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Services.h"
#include "runtime/text/TextField.h"
#include "shell/containers/FrameStep.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

namespace {

/// Between the date and a title in the middle.
constexpr double dateGap = 16;

struct Bar {
    TitleManager::Settings settings;
    AppEvent currentEvent;
};

} // namespace

TitleManager::Settings& TitleManager::settings() {
    return service<Bar>().settings;
}

const AppEvent& TitleManager::currentEvent() {
    return service<Bar>().currentEvent;
}

TitleManager::TitleManager() {
    stop();
    addEventListener(Event::ENTER_FRAME, this, &TitleManager::step);
}

void TitleManager::setUp(std::shared_ptr<AppEvent> newEvent, bool forceToRefresh) {
    AppEvent& current = service<Bar>().currentEvent;
    current = toEvent_->clone();
    // The added mark makes the ids differ: a new request for "news" is compared with "news*", so
    // the bar plays out. newEvent has to be read here, before it is moved from.
    if (forceToRefresh)
        current.myID = newEvent->myID + '*';
    toEvent_ = std::move(newEvent);
}

void TitleManager::step() {
    placeLine();
    const bool atHome = toEvent_->myType == AppEvent::home;
    const bool refreshes = toEvent_->myType == AppEvent::refresh;
    if (!atHome && !refreshes && toEvent_->myID == currentEvent().myID) {
        stepTowards(*this, totalFrames());
        return;
    }
    if (!stepTowards(*this, 1))
        return;

    // setUp() has kept the event that the refresh replaced, and its title is shown again.
    if (refreshes)
        toEvent_ = currentEvent().keep();
    service<Bar>().currentEvent = toEvent_->clone();
    const PageData* page = toEvent_->page();
    // At home this is reached on every frame while the bar is hidden; setTitle() ignores the
    // repeated empty text.
    setTitle(page && !atHome ? page->title : QString());
}

void TitleManager::placeLine() {
    const Ref<TitleText> line = Obj::findThisClass<TitleText>(this, true);
    const Ref<DisplayObjectContainer> holder = line ? line->parent() : nullptr;
    const Ref<TextField> field = line ? line->getChildByName<TextField>("text_txt") : nullptr;
    if (!holder || !field || !stage())
        return;
    // Read once, before the line is first moved. Later its position and width are this method's
    // own results and no longer the drawn ones.
    if (!drawn_)
        drawn_ = Drawn{holder->x(), field->width()};
    // A title that reads from the right stands at the right, as drawn. One that reads from the left
    // stands in the middle of the screen, whatever its width, clear of the date at the left.
    const bool fromLeft = Contents::hasLang() && !Contents::lang().rtl();
    double left = drawn_->x;
    double width = drawn_->width;
    if (fromLeft) {
        const double centre = globalToLocal({StageManager::stageVisibleArea().center().x(), 0}).x();
        double half = width / 2;
        // With the centre at 400 and a drawn width of 500, half is 250. A date that ends at 200
        // leaves 400 - 200 - 16 = 184, so the line starts at 216 and is 368 wide.
        if (const auto parent = this->parent()) {
            if (const auto date = parent->getChildByName("top_left_menu_css"))
                half = std::min(half,
                                centre - globalToLocal(date->getBounds().topRight()).x() - dateGap);
        }
        // A date that reaches to the centre or past it would otherwise give a negative width.
        half = std::max(half, 0.0);
        left = centre - half;
        width = 2 * half;
    }
    // Placing the title again shapes it again, so only a change does.
    const Placed placed{left, width, fromLeft};
    if (placed_ == placed)
        return;
    placed_ = placed;
    const TextAlign align = fromLeft ? TextAlign::Center : TextAlign::Right;
    holder->setX(left);
    field->setDefaultTextFormat({.align = align});
    line->setWidth(width);
}

void TitleManager::setTitle(const QString& text) {
    // Only the text is compared, so a change of isArabic or of the settings shows with the next
    // different title.
    if (std::exchange(title_, text) == text)
        return;
    const bool split = settings().splitLargeTitles;
    if (const auto line = Obj::findThisClass<TitleText>(this, true)) {
        line->setUp(text, {.arabicText = isArabic, .splitIfToLong = split});
    } else if (const auto paragraph = Obj::findThisClass<TextParag>(this, true)) {
        paragraph->setUp(
            text,
            {.isArabic = isArabic, .align = false, .VerticalAlign = true, .splitIfToLong = split});
    }
}

} // namespace tavelin
