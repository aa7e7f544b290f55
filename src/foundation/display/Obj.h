#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace tavelin {

class Record;
class TextField;

/// The display-tree toolbox. A "clip" is a MovieClip; lists hold each parent before its descendants
/// unless they say otherwise.
class Obj {
public:
    // Finding.

    /// The first direct child of that name; empty when there is none, it is no `T`, or `on` is
    /// empty.
    template <class T = DisplayObject>
    static Ref<T> get(QAnyStringView name, const Ref<const DisplayObjectContainer>& on) {
        return on ? on->getChildByName<T>(name) : nullptr;
    }
    /// The first child that is a `T`. With `searchOnGrandChilds`, each child clip is searched
    /// before its later siblings.
    template <class T>
    static Ref<T> findThisClass(const Ref<const DisplayObject>& container,
                                bool searchOnGrandChilds = false) {
        for (const Ref<DisplayObject>& child : container->childView()) {
            Ref<T> found = child.as<T>();
            if (!found && searchOnGrandChilds && child.as<MovieClip>())
                found = findThisClass<T>(child, true);
            if (found)
                return found;
        }
        return nullptr;
    }
    /// Every descendant that is a `T`.
    template <class T>
    static std::vector<Ref<T>> findAllClass(const Ref<const DisplayObject>& container) {
        std::vector<Ref<T>> found;
        for (const Ref<DisplayObject>& object : descendants(*container, Through::Containers)) {
            if (Ref<T> match = object.as<T>())
                found.push_back(std::move(match));
        }
        return found;
    }
    /// Every clip of that name that can be reached through clips.
    static std::vector<Ref<MovieClip>> getChildIn(const QString& name,
                                                  const Ref<const DisplayObject>& container);
    /// `onThe` and its descendants of that name, those of later subtrees first. Never an empty
    /// list: without a match it holds one empty reference. Raises a TextMessage for an empty
    /// `onThe`.
    static std::vector<Ref<DisplayObject>> getAllChilds(const QString& name,
                                                        const Ref<DisplayObject>& onThe,
                                                        bool returnOnlyFirstFounded = false);

    // Classes; null when there is none.

    static const Class* generateClass(const QString& className) {
        return ClassRegistry::find(className);
    }
    static const Class* getObjectClass(const Ref<const Object>& object) {
        return object ? object->objectClass() : nullptr;
    }
    /// A deep copy as plain maps and lists.
    static QVariant createReadAbleObject(const Record& object);

    // Changing.

    /// Stops a clip and the clips in it, and takes the object out of its parent. Accepts an empty
    /// reference and an object without a parent.
    static void remove(const Ref<DisplayObject>& target);
    static void playAll(const Ref<MovieClip>& clip);
    static void stopAll(const Ref<MovieClip>& clip);
    /// Changes places with the topmost sibling.
    static void moveToFront(const Ref<DisplayObject>& clip);
    /// Goes above every sibling.
    static void moveFront(const Ref<DisplayObject>& object);
    static void setPosition(const Ref<DisplayObject>& object, QPointF point) {
        object->setPosition(point);
    }
    /// An empty field with the same default format, box and switches; the text is never copied.
    static Ref<TextField> copyTextField(const Ref<const TextField>& textField,
                                        bool copyContent = false);

    // Testing.

    static bool imInStage(const Ref<const DisplayObject>& object);
    static bool getImOnStage(const Ref<const DisplayObject>&) { return true; }
    /// The product of the scales of the object and its ancestors.
    static double getScale(const Ref<const DisplayObject>& targ, bool returnScaleX = true);
    /// False when the object or an ancestor is hidden.
    static bool getVisible(const Ref<const DisplayObject>& targ);
    /// Whether a pointer at `point` (in stage units; the target's centre by default) would reach
    /// `target` rather than something drawn over it.
    static bool isAccesibleByMouse(const Ref<DisplayObject>& target,
                                   bool ignoreAllTextsOnTheStage = true,
                                   std::optional<QPointF> point = {});

    // Events.

    /// Calls `onClick` at every click and then the shine hook. A clip becomes one hit area. A
    /// second call replaces the first; an empty `target` is ignored.
    static void setButton(const Ref<DisplayObject>& target, Callback<MouseEvent&> onClick);
    /// The shell's touch feedback, which gets each button that was clicked.
    static void setShineHook(Callback<const Ref<DisplayObject>&> showShineEffect);
    /// Sends `event` on every sprite below `target`.
    static void dispatchReverse(const Ref<const DisplayObject>& target, Event& event);
    static void dispatchReverse(const Ref<const DisplayObject>& target, Event&& event) {
        dispatchReverse(target, event);
    }
    /// Until `clip` leaves the stage, every addition below it calls `function` with the clip and
    /// with each clip in it.
    static void onAddSomething(const Ref<MovieClip>& clip,
                               Callback<const Ref<MovieClip>&> function);

    // For debugger runs only.

    static QString displayObjectInfo(const Ref<const DisplayObject>& object);
    static void setMouseClickDebugger(const Ref<DisplayObject>& stage);

private:
    enum class Through { Containers, Sprites, Clips };

    /// Through sprites or clips, only those are listed.
    static std::vector<Ref<DisplayObject>> descendants(const DisplayObject& top, Through through);
    static std::vector<Ref<MovieClip>> clipAndNested(const Ref<MovieClip>& clip);
};

} // namespace tavelin
