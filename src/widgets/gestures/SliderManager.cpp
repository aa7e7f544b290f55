/*
 * Gives static access to the one shared `SlidingMenus`, which does the dragging and the animation.
 * Opening and closing here only choose the menu to show; the frames that follow move it there. The
 * lock is kept beside the menus and announced to the switcher buttons.
 */
#include "widgets/gestures/SliderManager.h"

#include "runtime/core/Services.h"
#include "widgets/gestures/SliderButtonSwitcher.h"
#include "widgets/gestures/SlidingMenus.h"
#include "widgets/popup/PopMenu.h"

namespace tavelin {

namespace {

SlidingMenus& menus() {
    return service<SlidingMenus>();
}

} // namespace

SliderManager::Settings& SliderManager::settings() {
    return menus().settings;
}

void SliderManager::setMenu(const Ref<MovieClip>& yourMenu, double deltaSlide,
                            const SliderMenuOptions& options) {
    menus().add(yourMenu, deltaSlide, options);
    // A newly registered menu lifts an earlier lock.
    unLock();
}

void SliderManager::doNotActOnThisObject(const Ref<DisplayObject>& excludedObject) {
    if (menus().isInUse())
        menus().exempt(excludedObject);
}

void SliderManager::openMenu(std::optional<MenuEdge> MenuDirection) {
    if (PopMenu::isOpen())
        return;
    unLock();
    for (const MenuEdge edge : {LEFT_MENU, RIGHT_MENU, TOP_MENU, BOTTOM_MENU}) {
        // Without a direction each edge matches itself, so the first registered one opens.
        if (menus().has(edge) && MenuDirection.value_or(edge) == edge)
            return menus().show(edge);
    }
}

void SliderManager::switchMenu(MenuEdge MenuDirection) {
    unLock();
    // Asking for the menu that is already shown, or for an edge without one, closes what is open.
    const bool opens = menus().shown() != MenuDirection && menus().has(MenuDirection);
    menus().show(opens ? std::optional(MenuDirection) : std::nullopt);
}

void SliderManager::hide(bool instanceHide) {
    if (!menus().isInUse())
        return;
    menus().show(std::nullopt);
    // A divisor of 1 covers the whole remaining way in this one step.
    if (instanceHide)
        menus().step(1);
}

bool SliderManager::isOpen() {
    return menus().shown().has_value();
}

void SliderManager::lock(bool closeBeforLock) {
    if (closeBeforLock)
        hide();
    // Set before the event goes out, because the switchers read the flag when they receive it.
    menus().lock_flag = true;
    SliderButtonSwitcher::lockDispatcher().dispatchEvent(Event(Event::CLOSE));
}

void SliderManager::unLock() {
    menus().lock_flag = false;
    SliderButtonSwitcher::lockDispatcher().dispatchEvent(Event(SliderButtonSwitcher::OPEN));
}

bool SliderManager::lock_flag() {
    return menus().lock_flag;
}

} // namespace tavelin
