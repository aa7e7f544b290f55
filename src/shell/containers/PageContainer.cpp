/*
 * Swaps the shown page: the old one and its scroller go first, then the new page is made from its
 * event's type, wrapped in a scroller if its record asks for one, given the record and told of the
 * menu. A page may be there before its menu is, so without a current menu the container listens
 * for MENU_READY at the root.
 */
#include "shell/containers/PageContainer.h"

#include "content/navigation/History.h"
#include "content/pages/Contents.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "shell/root/AppWithContent.h"
#include "widgets/gestures/MouseDrag.h"
#include "widgets/gestures/SliderManager.h"
#include "widgets/popup/PopMenu.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

void PageContainer::setUp(const AppEvent* event) {
    // The page before may still be waiting for a menu. Left in place, its listener could call
    // tellPageOfMenu() while no page is held.
    if (const Ref<DisplayObject> top = root())
        top->removeEventListeners(MenuEvent::MENU_READY, this);
    drop();
    if (scroller_)
        std::exchange(scroller_, nullptr)->unLoad();
    if (!event || !hold(event->myType))
        return;

    if (const PageData* pageData = event->page()) {
        if (pageData->scrollAble)
            wrapInScroller(*pageData);
        if (const QString failure = failureOf([&] { handOver(*pageData); }); !failure.isEmpty()) {
            const QString rule(40, '*');
            Log::error(QStringList{"Error happens :", rule, failure, rule}.join('\n'));
        }
    }

    if (App::currentMenu())
        tellPageOfMenu();
    else if (const Ref<DisplayObject> top = root())
        top->addEventListener(MenuEvent::MENU_READY, this, &PageContainer::tellPageOfMenu);
}

void PageContainer::wrapInScroller(const PageData& pageData) {
    ScrollOptions options{.activeEffect = pageData.scrollEffect};
    // A record of 600 by 900 scrolls exactly that area. Both sides are needed: 600 by 0 takes the
    // free branch.
    if (pageData.scrollWidth != 0 && pageData.scrollHeight != 0)
        options.targetArea = QRectF(0, 0, pageData.scrollWidth, pageData.scrollHeight);
    else
        options.FreeScrollOnTarget_TD = true;
    scroller_ = make<ScrollKV>(held(), AppWithContent::contentRect(), options);
}

void PageContainer::tellPageOfMenu() {
    held()->dispatchEvent(MenuEvent(MenuEvent::MENU_READY, App::currentMenu()));
}

void PageContainer::activateSwapBack() {
    MouseDrag::setUp(stage());
    MouseDrag::addFunctions(nullptr, {this, &PageContainer::swipedBack},
                            Contents::config().pageRect());
}

// An open slider or pop-up menu keeps a swipe from changing the page beneath it, and so does a
// history with nothing to go back to.
void PageContainer::swipedBack() {
    if (History::backAvailable() && !SliderManager::isOpen() && !PopMenu::isOpen())
        dispatchEvent(History::lastPage());
}

} // namespace tavelin
