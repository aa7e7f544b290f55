/*
 * Builds page requests and recognises those that only rebuild the current page.
 */
#include "content/navigation/AppEvent.h"

#include "content/navigation/AppEventContent.h"

namespace tavelin {

AppEvent::AppEvent(const QString& pageType, EventType eventType, const QString& pageID,
                   bool reloadNeeded)
    : Event(eventType, Bubbles::Yes),
      myType(pageType),
      myID(pageID == notSet_ ? pageType : pageID),
      reload(reloadNeeded) {}

AppEventContent AppEvent::refreshEvent() {
    AppEventContent event(std::nullopt);
    event.myType = refresh;
    event.myID = notSet_;
    return event;
}

bool AppEvent::isRefereshEvent(const AppEvent* event) {
    // Either mark is enough; null is no refresh.
    return event && (event->myID == notSet_ || event->myType == refresh);
}

} // namespace tavelin
