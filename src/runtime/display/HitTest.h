#pragma once

#include "runtime/core/Ref.h"

#include <QPointF>

#include <vector>

namespace tavelin {

class DisplayObject;
class InteractiveObject;

/// What lies under a point, given in the units of the object asked. Hidden objects, masks and what
/// a mask cuts away are never hit; transparent objects are.
class HitTest {
public:
    /// The topmost object at or below `object` that takes the pointer; empty when there is none.
    static Ref<InteractiveObject> target(InteractiveObject& object, QPointF point);
    /// Everything below `object` whose own drawing covers the point, bottom first.
    static std::vector<Ref<DisplayObject>> objectsUnder(const DisplayObject& object, QPointF point);

private:
    static bool covers(const DisplayObject& object, QPointF point);
    static bool drawsAt(const DisplayObject& object, QPointF point);
};

} // namespace tavelin
