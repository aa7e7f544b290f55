/*
 * Hooks a page up to two events. MENU_READY is dispatched on the page itself by its container, and
 * leaving the stage ends both subscriptions, so a page that is added again hears of neither.
 */
#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

PageContentBaseClass::PageContentBaseClass() {
    addEventListener(MenuEvent::MENU_READY, this, &PageContentBaseClass::menuIsReady);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &PageContentBaseClass::UnLoad);
}

void PageContentBaseClass::UnLoad(Event&) {
    removeEventListener(MenuEvent::MENU_READY, this, &PageContentBaseClass::menuIsReady);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &PageContentBaseClass::UnLoad);
}

} // namespace tavelin
