#pragma once

#include "shell/containers/ClipHolder.h"

namespace tavelin {

/// What the page manager and the menu manager share: a timeline that hides the container on frame 1
/// and shows it on the last, for clips that do not play their own animation.
class Transition : public MovieClip {
protected:
    Transition() { stop(); }

    /// One step out; true when the clip is hidden and may be replaced.
    bool playOut(ClipHolder& container, bool allowOwnAnimation);
    /// One step in; the clip hears of its arrival.
    void playIn(ClipHolder& container, bool allowOwnAnimation);
};

} // namespace tavelin
