#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// A button that opens or closes the sliding menu, and hides while the menus are locked.
class SliderButtonSwitcher : public MovieClip {
public:
    static constexpr EventType OPEN = "open";
    /// Sends OPEN when the menus are unlocked and Event::CLOSE when they are locked.
    static EventDispatcher& lockDispatcher();

    SliderButtonSwitcher();

private:
    void followLock();
};

} // namespace tavelin
