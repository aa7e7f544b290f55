/*
 * Lists the member's messages and opens the one that is tapped. The rows come from the user
 * manager, which also keeps the selection that the next page reads.
 */
#include "screens/pages/MessagesPage.h"

#include "content/navigation/AppEventContent.h"
#include "foundation/display/Obj.h"
#include "survey/managers/Manager.h"
#include "survey/managers/MessageEvent.h"
#include "widgets/lists/DynamicLinks.h"

namespace tavelin {

MessagesPage::MessagesPage() : list_(Obj::findThisClass<DynamicLinks>(this)) {}

void MessagesPage::setUp(const PageData& pageData) {
    next_ = pageData.link2(0);
    list_->addEventListener(AppEvent::PAGE_CHANGES, this, &MessagesPage::rowTapped);
    showMessages();
    Manager::userManager()->addEventListener(MessageEvent::MESSAGES_UPDATED, this,
                                             &MessagesPage::showMessages);
    // Asked for only once the listener is in place, so the answer finds showMessages() waiting.
    Manager::userManager()->updateMessages();
}

void MessagesPage::UnLoad(Event& event) {
    PageContentBaseClass::UnLoad(event);
    Manager::userManager()->removeEventListeners(this);
}

void MessagesPage::showMessages() {
    list_->setUp(Manager::userManager()->getMessagesPageData());
}

void MessagesPage::rowTapped(AppEventContent& event) {
    event.stopImmediatePropagation();
    // The selection has to come before the page change, because MessageContent reads it in its
    // constructor.
    Manager::userManager()->selectMessage(event.linkData.dynamicData.as<MemberMessageViewModel>());
    dispatchEvent(AppEventContent(next_));
}

} // namespace tavelin
