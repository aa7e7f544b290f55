#pragma once

#include "runtime/display/DisplayObject.h"

namespace tavelin {

/// A display object that can be the target of pointer events. A hit on a plain shape or bitmap
/// counts for the container that holds it.
class InteractiveObject : public DisplayObject {
public:
    /// When off, the pointer passes through the object itself; a container's interactive children
    /// are still reached.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

protected:
    InteractiveObject() = default;

private:
    bool mouseEnabled_ = true;
};

} // namespace tavelin
