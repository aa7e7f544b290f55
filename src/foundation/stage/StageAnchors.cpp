/*
 * Keeps named display objects in step with the stage as it grows. `check` matches an object
 * against the rules added so far and records its global position and scale; `place` later computes
 * from that record and not from the current pose, so repeated layouts do not add up. Rules must
 * therefore be added before the objects are checked.
 */
#include "foundation/stage/StageAnchors.h"

#include "foundation/display/Obj.h"

namespace tavelin {

// `absolutePosition_` is computed through `object_`, which must stay declared before it.
StageItem::StageItem(const Ref<DisplayObject>& object, const AnchorOptions& options)
    : object_(object),
      options_(options),
      absolutePosition_(getAbsolutePose()),
      scaleX0_(object->scaleX()),
      scaleY0_(object->scaleY()) {}

void StageItem::resetPose(const StageGeometry& geometry) {
    const QSizeF delta = geometry.delta();
    const Ref<DisplayObject> object = object_.lock();
    if (placedFor_ == delta || !object || !object->parent())
        return;
    // Set only once the object has a parent, so a skipped object is tried again at the next call.
    placedFor_ = delta;

    const auto isEdge = [](int side) { return side == -1 || side == 1; };
    QPointF place = absolutePosition_;
    // The stage grows on both sides, so an edge moves by half: with 100 more width, side 1 shifts
    // the object by 50 and side -1 by -50. Other values leave the axis alone.
    if (isEdge(options_.xPosition))
        place.rx() += options_.xPosition * delta.width() / 2;
    if (isEdge(options_.yPosition))
        place.ry() += options_.yPosition * delta.height() / 2 + geometry.topMargin / 2;
    object->setPosition(object->parent()->globalToLocal(place));

    if (options_.resizeByX)
        object->setScaleX(scaleX0_ * geometry.size.width() / geometry.authored.width());
    if (options_.resizeByY)
        object->setScaleY(scaleY0_ * geometry.size.height() / geometry.authored.height());
}

void StageAnchors::scan(const Ref<DisplayObject>& top) {
    for (const Ref<DisplayObjectContainer>& container :
         Obj::findAllClass<DisplayObjectContainer>(top))
        check(container);
}

void StageAnchors::check(const Ref<DisplayObject>& object) {
    const auto holdsIt = [&](const StageItem& item) { return item.object() == object.get(); };
    if (object->name().isEmpty() || object->name().startsWith(u"insta") ||
        std::any_of(items_.begin(), items_.end(), holdsIt))
        return;
    // Does not stop at the first match. With two rules for one name, both items start from the
    // same pose and the later rule's position wins.
    for (const StageOption& option : options_) {
        if (option.name == object->name()) {
            items_.emplace_back(object, option.anchor);
            object->addEventListener(Event::REMOVED_FROM_STAGE, this, &StageAnchors::left);
        }
    }
}

void StageAnchors::place(const StageGeometry& geometry) {
    for (StageItem& item : items_)
        item.resetPose(geometry);
}

void StageAnchors::left(Event& event) {
    std::erase_if(items_,
                  [&](const StageItem& item) { return item.object() == event.target().get(); });
}

} // namespace tavelin
