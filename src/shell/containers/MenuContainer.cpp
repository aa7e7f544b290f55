/*
 * Replaces the menu in a fixed order: the old one goes and MENU_DELETED is sent, then the new one
 * is made, takes its record and is announced with MENU_READY. Listeners therefore get a menu that
 * already has its record.
 */
#include "shell/containers/MenuContainer.h"

#include "content/navigation/MenuEvent.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

void MenuContainer::setUp(const AppEventContent* event) {
    if (drop())
        dispatchEvent(MenuEvent(MenuEvent::MENU_DELETED, nullptr, Bubbles::Yes));
    if (!event)
        return;

    try {
        if (!hold(event->pageData.menuType))
            return;
    } catch (const Error& error) {
        // hold() may have stored the clip before it failed. No MENU_DELETED follows, as this menu
        // was never announced.
        drop();
        Log::debug("The menu " + event->pageData.menuType + " cannot be built: " + error.text());
        return;
    }
    handOver(event->pageData);
    dispatchEvent(MenuEvent(MenuEvent::MENU_READY, held(), Bubbles::Yes));
}

} // namespace tavelin
