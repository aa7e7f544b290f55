#include "shell/containers/TitleManager.h"

#include "content/pages/PageData.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Services.h"
#include "shell/containers/FrameStep.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

namespace {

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
    if (forceToRefresh)
        current.myID = newEvent->myID + '*';
    toEvent_ = std::move(newEvent);
}

void TitleManager::step() {
    const bool atHome = toEvent_->myType == AppEvent::home;
    const bool refreshes = toEvent_->myType == AppEvent::refresh;
    if (!atHome && !refreshes && toEvent_->myID == currentEvent().myID) {
        stepTowards(*this, totalFrames());
        return;
    }
    if (!stepTowards(*this, 1))
        return;

    if (refreshes)
        toEvent_ = currentEvent().keep();
    service<Bar>().currentEvent = toEvent_->clone();
    const PageData* page = toEvent_->page();
    setTitle(page && !atHome ? page->title : QString());
}

void TitleManager::setTitle(const QString& text) {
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
