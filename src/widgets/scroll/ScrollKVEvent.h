#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// How scrollers, list rows and sliding menus settle who has a gesture. The notices travel through
/// the display tree, so none of them knows the others.
class ScrollKVEvent : public Event {
public:
    /// Bubbles from a scroller's target when a press starts a drag.
    static constexpr EventType TOUCHED_TO_SCROLL = "TOUCHED_TO_SCROLL";
    /// Sent to every container inside the target of the scroller that takes the gesture.
    static constexpr EventType YOU_ARE_SCROLLING_FROM_YOUR_PARENT =
        "YOU_ARE_SCROLLING_FROM_YOUR_PARENT";
    /// Bubbles, as a plain Event, from the parent of that target.
    static constexpr EventType LOCK_SCROLL_TILL_MOUSE_UP = "LOCK_SCROLL_TILL_MOUSE_UP";
    /// Asks the nearest enclosing scroller to move by `dx` and `dy`.
    static constexpr EventType SCROLL_THE_SCROLLER = "SCROLL_THE_SCROLLER";

    explicit ScrollKVEvent(EventType type, Bubbles bubbles = Bubbles::No,
                           bool FreeScrollOnTarget_TD = false, bool FreeScrollOnTarget_LR = false,
                           double deltaScrollX = 0, double deltaScrollY = 0)
        : Event(type, bubbles),
          freeScrollOnTarget_TD(FreeScrollOnTarget_TD),
          freeScrollOnTarget_LR(FreeScrollOnTarget_LR),
          dx(deltaScrollX),
          dy(deltaScrollY) {}

    bool freeScrollOnTarget_TD;
    bool freeScrollOnTarget_LR;
    double dx;
    double dy;

private:
    friend class ScrollKV;

    /// A dragging scroller that has not yet taken the gesture asks the enclosing ones to drop out.
    static constexpr EventType TRY_TO_SCROLL = "TRY_TO_SCROLL";
};

} // namespace tavelin
