#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace tavelin {

/// One shine: a circle that grows and fades inside a control's bounds. It asks to be taken away by
/// sending Event::REMOVED on itself.
class ShineElement : public Sprite {
public:
    ShineElement();

    void setUp(const Ref<DisplayObject>& controller);
    /// One frame.
    void update();

private:
    void end() { dispatchEvent(Event(Event::REMOVED)); }

    Ref<Shape> window_ = addChild(make<Shape>());
    Ref<Shape> circle_ = addChild(make<Shape>());
    Weak<DisplayObject> myTarget_;
    QPointF centre_;
    double radius_ = 5;
    double radiusStep_ = 0;
};

} // namespace tavelin
