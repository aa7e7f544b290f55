/*
 * Compares the menu type of the page asked for with that of the current one, on every frame and on
 * each setUp(). While they match it plays the menu in; while they differ it plays the old menu
 * out, then empties the container and loads the new one. myCurrentEvent_ changes only once the old
 * menu is hidden, so a request that comes during the way out can still turn it back.
 */
#include "shell/containers/MenuManager.h"

#include "content/navigation/MenuEvent.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct Switches {
    bool animateInternalPages = false;
};

// Null and a page with an empty menu type give the same result, so moving between them changes
// nothing.
QString menuTypeOf(const std::shared_ptr<AppEventContent>& event) {
    return event ? event->pageData.menuType : QString();
}

} // namespace

MenuManager::MenuManager() : container_(Obj::findThisClass<MenuContainer>(this, true)) {
    required(container_, "The menu manager's container");
    addEventListener(Event::ENTER_FRAME, this, &MenuManager::step);
}

void MenuManager::activatePageAnimation() {
    service<Switches>().animateInternalPages = true;
}

void MenuManager::setUp(const std::shared_ptr<AppEventContent>& newEvent) {
    // A refresh keeps the current menu, and also calls off a change that is still on its way out.
    toEvent_ = AppEvent::isRefereshEvent(newEvent.get()) ? myCurrentEvent_ : newEvent;
    step();
}

void MenuManager::step() {
    const bool allowOwn = service<Switches>().animateInternalPages;
    if (menuTypeOf(toEvent_) == menuTypeOf(myCurrentEvent_)) {
        if (!container_->thisPageHasMenu())
            return;
        // A menu that turns back on its way out has been reported as gone.
        if (std::exchange(leaving_, false))
            dispatchEvent(MenuEvent(MenuEvent::MENU_READY, container_->held(), Bubbles::Yes));
        return playIn(*container_, allowOwn);
    }

    // Sent again with each step of the way out, so listeners must cope with repeats.
    dispatchEvent(MenuEvent(MenuEvent::MENU_DELETED, nullptr, Bubbles::Yes));
    leaving_ = !playOut(*container_, allowOwn);
    if (leaving_)
        return;
    container_->setUp();
    // The menu's own set-up may ask for another page.
    const std::shared_ptr<AppEventContent> event = myCurrentEvent_ = toEvent_;
    if (event && event->myType != AppEvent::home)
        container_->setUp(event.get());
}

} // namespace tavelin
