/*
 * Toggles the sliding menu on a click and follows its lock through a shared dispatcher, which
 * `SliderManager` uses to announce each lock and unlock.
 */
#include "widgets/gestures/SliderButtonSwitcher.h"

#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "widgets/gestures/SliderManager.h"

namespace tavelin {

namespace {

struct LockDispatcher : EventDispatcher {};

} // namespace

EventDispatcher& SliderButtonSwitcher::lockDispatcher() {
    return service<LockDispatcher>();
}

SliderButtonSwitcher::SliderButtonSwitcher() {
    lockDispatcher().addEventListener(OPEN, this, &SliderButtonSwitcher::followLock);
    lockDispatcher().addEventListener(Event::CLOSE, this, &SliderButtonSwitcher::followLock);
    setButtonMode(true);
    // The menus may have been locked before this button existed, and that event is not repeated.
    followLock();
    addEventListener(MouseEvent::CLICK, this, [] {
        // An open menu can be closed even under the lock; only opening respects it.
        if (SliderManager::isOpen())
            SliderManager::hide();
        else if (!SliderManager::lock_flag())
            SliderManager::openMenu();
    });
}

void SliderButtonSwitcher::followLock() {
    setVisible(!SliderManager::lock_flag());
}

} // namespace tavelin
