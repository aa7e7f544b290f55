#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// The clip that covers the application while it starts. It stops on its last frame and says so.
class Intro : public MovieClip {
public:
    static constexpr EventType FINISHED = "imFinished";

    Intro() {
        stop();
        addFrameScript(totalFrames(), {this, &Intro::finish});
    }

private:
    void finish() {
        stop();
        dispatchEvent(Event(FINISHED));
    }
};

} // namespace tavelin
