/*
 * Finds hits by walking down the display tree and turning the point into each child's units on the
 * way. Both public searches pass every child through enter, which rejects it together with its
 * whole subtree, and then ask drawsAt about the object's own drawing. They differ in order: target
 * goes from the top and stops at the first taker, objectsUnder gathers everything from the bottom.
 */
#include "runtime/display/HitTest.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Renderer.h"

namespace tavelin {

namespace {

/// The point in the child's units, unless the child cannot be hit there.
std::optional<QPointF> enter(const DisplayObject& child, QPointF parentPoint) {
    if (!child.visible() || child.isMask() || !child.boundsInParent().contains(parentPoint))
        return std::nullopt;
    const QPointF point = child.matrix().inverted().map(parentPoint);
    // The mask's outline is in the mask's own units, so the point has to be mapped there before
    // the test.
    if (const Ref<DisplayObject>& mask = child.mask();
        mask && !Renderer::outline(*mask).contains(child.matrixTo(mask.get()).map(point)))
        return std::nullopt;
    return point;
}

} // namespace

Ref<InteractiveObject> HitTest::target(InteractiveObject& object, QPointF point) {
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    // A leaf, or a container with mouseChildren off, answers for everything below it and is itself
    // the target.
    if (!container || !container->mouseChildren())
        return object.mouseEnabled() && covers(object, point) ? &object : nullptr;

    const auto children = object.childView();
    // Later children are painted over earlier ones, so the search runs backwards.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const std::optional<QPointF> inside = enter(**child, point);
        if (!inside)
            continue;
        if (const auto interactive = child->as<InteractiveObject>()) {
            // With no taker inside this child, the search goes on to the siblings beneath it.
            if (Ref<InteractiveObject> found = target(*interactive, *inside))
                return found;
        } else if (object.mouseEnabled() && drawsAt(**child, *inside)) {
            return &object;
        }
    }
    // An object's own drawing lies under its children, so it is asked last.
    return object.mouseEnabled() && drawsAt(object, point) ? &object : nullptr;
}

std::vector<Ref<DisplayObject>> HitTest::objectsUnder(const DisplayObject& object, QPointF point) {
    std::vector<Ref<DisplayObject>> found;
    for (const Ref<DisplayObject>& child : object.childView()) {
        if (const std::optional<QPointF> inside = enter(*child, point)) {
            if (drawsAt(*child, *inside))
                found.push_back(child);
            const auto below = objectsUnder(*child, *inside);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

bool HitTest::covers(const DisplayObject& object, QPointF point) {
    return drawsAt(object, point) || !objectsUnder(object, point).empty();
}

bool HitTest::drawsAt(const DisplayObject& object, QPointF point) {
    // The cheap rectangle test spares most misses the path test.
    return object.contentBounds().contains(point) && object.contentOutline().contains(point);
}

} // namespace tavelin
