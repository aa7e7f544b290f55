#pragma once

#include "content/navigation/AppEvent.h"
#include "runtime/core/Callback.h"
#include "runtime/display/DisplayObject.h"

namespace tavelin {

/// What a page and the shell tell each other about page changes. Bubbles.
class PageControllEvent : public Event {
public:
    /// Sent on a page or menu, once, when it has played in.
    static constexpr EventType PAGE_ANIMATION_READY = "PAGE_ANIMATION_READY";
    /// While `preventerPage` is on the stage, each page change is held and handed to
    /// `permitionReceiver` instead.
    static constexpr EventType PREVENT_PAGE_CHANGING = "PREVENT_PAGE_CHANGING";
    /// Ends the guard and carries out the change that was held last, if any.
    static constexpr EventType LET_PAGE_CHANGE = "LET_PAGE_CHANGE";

    explicit PageControllEvent(EventType type, Callback<AppEvent&> getPermition = nullptr,
                               Weak<DisplayObject> preventerDisplayObject = nullptr)
        : Event(type, Bubbles::Yes),
          permitionReceiver(std::move(getPermition)),
          preventerPage(std::move(preventerDisplayObject)) {}

    Callback<AppEvent&> permitionReceiver;
    Weak<DisplayObject> preventerPage;
};

} // namespace tavelin
