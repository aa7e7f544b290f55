#pragma once

#include "runtime/display/Sprite.h"

namespace tavelin {

/// The layer of touch shines. It lies on the stage above the application and takes no input.
class Shiner : public Sprite {
public:
    Shiner();

    /// Starts a shine inside `button`, from where the pointer is.
    void add(const Ref<DisplayObject>& button);

private:
    void update();
};

} // namespace tavelin
