#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

/// Eases a clip's timeline towards a frame, a quarter of the way at each step.
struct FrameEase {
    /// A share of 0 is the first frame; 1 or more, with either sign, the last.
    void aimAt(double share, const MovieClip& clip) {
        visibleFrame = toInt32(std::min(1.0, std::abs(share)) * (clip.totalFrames() - 1)) + 1;
    }
    double advance() { return frameHandler += (visibleFrame - frameHandler) / 4; }
    /// Advances, and shows the nearest frame.
    void step(MovieClip& clip) { clip.gotoAndStop(toInt32(roundHalfUp(advance()))); }

    int visibleFrame = 1;
    double frameHandler = 1;
};

} // namespace tavelin
