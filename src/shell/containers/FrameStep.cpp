/*
 * Moves a clip at most one frame per call unless animations are skipped, so callers repeat it
 * every frame: from 5 towards 12 it goes to 6, and towards 1 it goes to 4.
 */
#include "shell/containers/FrameStep.h"

#include "shell/root/App.h"

#include <algorithm>

namespace tavelin {

bool stepTowards(MovieClip& clip, int frame) {
    const int now = clip.currentFrame();
    clip.gotoAndStop(App::settings().skipAnimations ? frame : std::clamp(frame, now - 1, now + 1));
    return clip.currentFrame() == frame;
}

} // namespace tavelin
