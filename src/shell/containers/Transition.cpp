/*
 * Chooses at each step between the clip's own animation and this timeline. When the clip plays its
 * own, the timeline only shows or hides the container: it jumps to its last frame as the way in
 * begins, and to frame 1 once the clip has finished its way out.
 */
#include "shell/containers/Transition.h"

#include "shell/containers/FrameStep.h"

namespace tavelin {

bool Transition::playOut(ClipHolder& container, bool allowOwnAnimation) {
    const bool own = allowOwnAnimation && container.hadSelfAnim();
    const bool done = own ? container.prev() : stepTowards(*this, 1);
    if (done)
        gotoAndStop(1);
    return done;
}

void Transition::playIn(ClipHolder& container, bool allowOwnAnimation) {
    const bool own = allowOwnAnimation && container.hadSelfAnim();
    if (own)
        gotoAndStop(totalFrames());
    if (own ? container.next() : stepTowards(*this, totalFrames()))
        container.dispatchPageReadyEventOnceForPage();
}

} // namespace tavelin
