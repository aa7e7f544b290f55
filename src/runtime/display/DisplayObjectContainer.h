#pragma once

#include "runtime/display/InteractiveObject.h"

#include <functional>
#include <vector>

namespace tavelin {

/// Owns an ordered list of children, bottom first. A removed child lives until the current turn of
/// the event loop ends. A bad index, an absent child or someone else's raises a RuntimeError.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return int(children_.size()); }
    /// A copy, safe to walk while the children change.
    std::vector<Ref<DisplayObject>> children() const { return children_; }
    std::span<const Ref<DisplayObject>> childView() const override { return children_; }
    Ref<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const Ref<DisplayObject>& child) const;
    /// The first child of that name; empty when there is none or it is no `T`.
    template <class T = DisplayObject>
    Ref<T> getChildByName(QAnyStringView name) const {
        return childNamed(name).template as<T>();
    }
    /// True for the container itself and for everything below it.
    bool contains(const Ref<const DisplayObject>& object) const;

    /// Puts `child` on top, taking it from its earlier parent. For one of this container's own
    /// children that only changes the order and sends no notice.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    void addChildAt(const Ref<DisplayObject>& child, int index);
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildren();
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);

    /// When off, a hit on anything inside counts for the container itself.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// Every visible object below whose own drawing covers the point (in stage units), bottom
    /// first, whatever its pointer switches say.
    std::vector<Ref<DisplayObject>> getObjectsUnderPoint(QPointF stagePoint) const;

protected:
    DisplayObjectContainer() = default;

    /// Makes a child that has its parent, name and pose before its own constructor body runs. It
    /// gets its added notices once it is complete.
    Ref<DisplayObject> bearChild(const std::function<Ref<DisplayObject>()>& create, int index,
                                 const QString& name, const Pose& pose);

private:
    friend class DisplayObject;

    static void adoptNewborn(DisplayObject& child);
    Ref<DisplayObject> childNamed(QAnyStringView name) const;
    void link(DisplayObject& child, int index);
    void unlink(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
    /// Children whose removal notices are running.
    std::vector<const DisplayObject*> leaving_;
    bool mouseChildren_ = true;
};

} // namespace tavelin
