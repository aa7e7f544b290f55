#pragma once

#include "runtime/display/DisplayObject.h"

namespace tavelin {

/// One finger on the screen, in stage units.
struct TouchData {
    QPointF position() const { return {x, y}; }

    int ID;
    double x;
    double y;
    /// A marker that follows the finger and leaves the stage with it.
    Weak<DisplayObject> debugTarget;
    /// The marker has not yet moved in this frame.
    bool updatePermition = true;
};

} // namespace tavelin
