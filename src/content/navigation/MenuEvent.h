#pragma once

#include "runtime/display/DisplayObject.h"

namespace tavelin {

/// A page's menu has appeared or gone.
class MenuEvent : public Event {
public:
    static constexpr EventType MENU_READY = "MENU_READY";
    static constexpr EventType MENU_DELETED = "MENU_DELETED";

    MenuEvent(EventType type, Ref<DisplayObject> MenuTarget, Bubbles bubble = Bubbles::No)
        : Event(type, bubble), menuTarget(std::move(MenuTarget)) {}

    Ref<DisplayObject> menuTarget;
};

} // namespace tavelin
