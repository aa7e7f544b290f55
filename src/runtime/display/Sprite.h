#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/WithGraphics.h"

namespace tavelin {

/// A container with a drawing of its own under its children, and no timeline.
class Sprite : public WithGraphics<DisplayObjectContainer> {
public:
    /// Shows a hand over the sprite, where there is a cursor.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

private:
    bool buttonMode_ = false;
};

} // namespace tavelin
