#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Stage.h"

#include <QScopeGuard>

#include <algorithm>

namespace tavelin {

namespace {

struct Birth {
    DisplayObjectContainer* parent;
    int index;
    const QString& name;
    const Pose& pose;
};

/// Set from `bearChild` until the constructor of the next display object takes it.
const Birth* expectedBirth = nullptr;

void checkIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw RuntimeError(QStringLiteral("The child index %1 is out of range").arg(index));
}

void collect(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& subtree) {
    subtree.push_back(object);
    for (const Ref<DisplayObject>& child : object->childView())
        collect(child, subtree);
}

/// `top` and all below it, parents first; nothing when it is off the stage.
std::vector<Ref<DisplayObject>> subtreeOnStage(const Ref<DisplayObject>& top) {
    std::vector<Ref<DisplayObject>> subtree;
    if (top->stage())
        collect(top, subtree);
    return subtree;
}

/// Objects that a handler adds or removes get their notice from that operation.
void announceStageChange(const std::vector<Ref<DisplayObject>>& objects, EventType type) {
    for (const Ref<DisplayObject>& object : objects) {
        if (object->hasEventListener(type) && object->stage())
            object->dispatchEvent(Event(type));
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (const Ref<DisplayObject>& child : children_)
        child->parent_ = nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const {
    if (child->parent_ != this)
        throw RuntimeError(QStringLiteral("%1 is no child of %2").arg(child->name(), name()));
    return int(std::find(children_.begin(), children_.end(), child) - children_.begin());
}

bool DisplayObjectContainer::contains(const Ref<const DisplayObject>& object) const {
    const DisplayObject* node = object.get();
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

void DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
    // `child` may refer into the very list that is about to change.
    const Ref<DisplayObject> added = child; // NOLINT(performance-unnecessary-copy-initialization)
    checkIndex(index, numChildren() + 1);
    if (added->parent_ == this) {
        setChildIndex(added, std::min(index, numChildren() - 1));
        return;
    }
    if (const auto container = added.as<DisplayObjectContainer>();
        container && container->contains(this))
        throw RuntimeError(QStringLiteral("%1 cannot be put inside itself").arg(added->name()));

    const Ref<DisplayObjectContainer> self = this;
    if (added->parent_)
        added->parent_->removeChild(added);
    if (added->parent_) // It was leaving already, or a removal handler gave it another home.
        added->parent_->unlink(*added);
    link(*added, std::min(index, numChildren()));
    const std::vector<Ref<DisplayObject>> joining = subtreeOnStage(added);
    added->dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
    announceStageChange(joining, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child) {
    const Ref<DisplayObject> removed = children_[getChildIndex(child)];
    // A handler that removes the child once more neither repeats the notices nor cuts them short.
    if (std::find(leaving_.begin(), leaving_.end(), removed.get()) != leaving_.end())
        return;
    const Ref<DisplayObjectContainer> self = this;
    EventLoop::keepUntilTurnEnds(removed);
    // The child goes even when a handler fails.
    const auto detach = qScopeGuard([&] {
        std::erase(leaving_, removed.get());
        if (removed->parent_ == this)
            unlink(*removed);
    });
    leaving_.push_back(removed.get());
    removed->dispatchEvent(Event(Event::REMOVED, Bubbles::Yes));
    announceStageChange(subtreeOnStage(removed), Event::REMOVED_FROM_STAGE);
}

void DisplayObjectContainer::removeChildren() {
    for (const Ref<DisplayObject>& child : children()) {
        if (child->parent_ == this)
            removeChild(child);
    }
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
    checkIndex(index, numChildren());
    const auto from = children_.begin() + getChildIndex(child);
    const auto to = children_.begin() + index;
    if (from == to)
        return;
    child->contentChanged();
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& first,
                                          const Ref<DisplayObject>& second) {
    if (first == second)
        return;
    std::swap(children_[getChildIndex(first)], children_[getChildIndex(second)]);
    first->contentChanged();
    second->contentChanged();
}

std::vector<Ref<DisplayObject>>
DisplayObjectContainer::getObjectsUnderPoint(QPointF stagePoint) const {
    return HitTest::objectsUnder(*this, globalToLocal(stagePoint));
}

Ref<DisplayObject>
DisplayObjectContainer::bearChild(const std::function<Ref<DisplayObject>()>& create, int index,
                                  const QString& name, const Pose& pose) {
    const Birth birth{this, index, name, pose};
    expectedBirth = &birth;
    const auto forget = qScopeGuard([] { expectedBirth = nullptr; });
    Ref<DisplayObject> child = create();

    // Its own children have had their notices already, each when it was complete.
    child->dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
    if (child->stage())
        child->dispatchEvent(Event(Event::ADDED_TO_STAGE));
    return child;
}

void DisplayObjectContainer::adoptNewborn(DisplayObject& child) {
    if (const Birth* birth = std::exchange(expectedBirth, nullptr)) {
        child.name_ = birth->name;
        child.pose_ = birth->pose;
        birth->parent->link(child, birth->index);
    }
}

Ref<DisplayObject> DisplayObjectContainer::childNamed(QAnyStringView name) const {
    const QString wanted = name.toString();
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& child) { return child->name() == wanted; });
    return found == children_.end() ? nullptr : *found;
}

void DisplayObjectContainer::link(DisplayObject& child, int index) {
    children_.insert(children_.begin() + index, &child);
    child.parent_ = this;
    child.shown_ = {};
    child.markChanged();
}

void DisplayObjectContainer::unlink(DisplayObject& child) {
    vacated_ |= child.shown_.area;
    child.parent_ = nullptr;
    std::erase(children_, &child);
    markChanged();
}

} // namespace tavelin
