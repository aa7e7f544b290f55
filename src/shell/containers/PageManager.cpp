/*
 * Compares toEvent_ with myCurrentEvent_ on every frame and plays the page in while they agree, or
 * out while they do not. Once the page is out, a timer calls swap(), which replaces it. setUp()
 * only stores the request and swap() reads it when the timer fires, so the latest request wins
 * even if it came during the pause.
 */
#include "shell/containers/PageManager.h"

#include "content/navigation/AppEventContent.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

constexpr qint64 swapDelay = 20;

struct Switches {
    bool animateInternalPages = false;
};

} // namespace

PageManager::PageManager() : container_(Obj::findThisClass<PageContainer>(this, true)) {
    required(container_, "The page manager's container");
    addEventListener(Event::ENTER_FRAME, this, &PageManager::step);
}

void PageManager::activatePageAnimation() {
    service<Switches>().animateInternalPages = true;
}

void PageManager::step() {
    const bool goesHome = toEvent_->myType == AppEvent::home;
    // While a swap is waiting, another pass would set a second timer.
    if (waitingToLoad_ || (goesHome && myCurrentEvent_->myType == AppEvent::home))
        return;

    const bool allowOwn = service<Switches>().animateInternalPages;
    // A refresh or a reload sends the page out even though its id is the same.
    const bool changeNeeded = goesHome || toEvent_->myID != myCurrentEvent_->myID ||
                              toEvent_->myType == AppEvent::refresh || toEvent_->reload;
    if (!changeNeeded) {
        playIn(*container_, allowOwn);
    } else if (playOut(*container_, allowOwn)) {
        waitingToLoad_ = true;
        EventLoop::setTimeout(swapDelay, {this, &PageManager::swap});
    }
}

void PageManager::swap() {
    // First of all, so that a page that fails does not keep every later one waiting.
    waitingToLoad_ = false;
    container_->setUp();
    // Left set, the flag would make step() swap the same page again and again.
    toEvent_->reload = false;

    // A refresh names no page to build: the current event takes its place, updates its page data
    // if it is an AppEventContent, and has its page built anew.
    if (toEvent_->myType == AppEvent::refresh) {
        toEvent_ = myCurrentEvent_;
        if (const auto link = std::dynamic_pointer_cast<AppEventContent>(toEvent_))
            link->updateMyPageData();
    }
    myCurrentEvent_ = toEvent_;
    if (myCurrentEvent_->myType != AppEvent::home)
        container_->setUp(myCurrentEvent_.get());
}

} // namespace tavelin
