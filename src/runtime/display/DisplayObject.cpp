#include "runtime/display/DisplayObject.h"

#include "runtime/display/Stage.h"

#include <cmath>

namespace tavelin {

namespace {

quint64 unnamedCount = 0;
int alive = 0;

} // namespace

int DisplayObject::liveCount() {
    return alive;
}

DisplayObject::DisplayObject() {
    ++alive;
    DisplayObjectContainer::adoptNewborn(*this);
    if (name_.isEmpty())
        name_ = QStringLiteral("instance") + QString::number(++unnamedCount);
}

DisplayObject::~DisplayObject() {
    --alive;
    // Only an object whose constructor failed can go while its parent still lists it.
    if (parent_)
        parent_->unlink(*this);
}

Ref<DisplayObjectContainer> DisplayObject::parent() const {
    return parent_;
}

Ref<Stage> DisplayObject::stage() const {
    auto* top = const_cast<DisplayObject*>(this);
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Stage*>(top);
}

Ref<DisplayObject> DisplayObject::root() const {
    if (!stage())
        return nullptr;
    auto* node = const_cast<DisplayObject*>(this);
    while (node->parent_ && node->parent_->parent_)
        node = node->parent_;
    return node;
}

void DisplayObject::setPosition(QPointF position) {
    setX(position.x());
    setY(position.y());
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(pose_.visible, visible) != visible)
        markChanged();
}

void DisplayObject::set(double Pose::*property, double value) {
    if (std::isfinite(value) && std::exchange(pose_.*property, value) != value)
        markChanged();
}

void DisplayObject::setWidth(double width) {
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(height / natural);
}

QRectF DisplayObject::localBounds() const {
    if (bounds_)
        return *bounds_;
    QRectF bounds = contentBounds();
    for (const Ref<DisplayObject>& child : childView())
        bounds |= child->boundsInParent();
    return *(bounds_ = bounds);
}

QRectF DisplayObject::getBounds(const Ref<const DisplayObject>& space) const {
    return matrixTo(space.get()).mapRect(localBounds());
}

QTransform DisplayObject::matrix() const {
    return QTransform::fromTranslate(pose_.x, pose_.y)
        .rotate(pose_.rotation)
        .scale(pose_.scaleX, pose_.scaleY);
}

QTransform DisplayObject::matrixTo(const DisplayObject* space) const {
    QTransform result;
    const DisplayObject* node = this;
    for (; node && node != space; node = node->parent_)
        result *= node->matrix();
    return node == space ? result : result * space->matrixTo().inverted();
}

QPointF DisplayObject::mousePosition() const {
    const Ref<Stage> current = Stage::current();
    return globalToLocal(current ? current->pointerPosition() : QPointF());
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask == mask_)
        return;
    if (mask) {
        if (const Ref<DisplayObject> earlier = mask->masked_.lock())
            earlier->setMask(nullptr);
        mask->masked_ = this;
        mask->contentChanged();
    }
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->contentChanged();
    }
    mask_ = std::move(mask);
    contentChanged();
}

void DisplayObject::setCacheAsBitmap(bool on) {
    if (std::exchange(cacheAsBitmap_, on) != on)
        contentChanged();
}

QPainterPath DisplayObject::contentOutline() const {
    QPainterPath outline;
    outline.addRect(contentBounds());
    return outline;
}

void DisplayObject::contentChanged() {
    contentChanged_ = true;
    markChanged();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::markChanged() {
    for (DisplayObject* node = this; node; node = node->parent_) {
        node->needsCheck_ = true;
        node->bounds_.reset();
    }
    // A mask that is not on the tree has no place of its own in the search for changes.
    if (!parent_ && masked_)
        masked_->contentChanged();
}

} // namespace tavelin
