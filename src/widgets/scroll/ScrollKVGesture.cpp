#include "foundation/display/Obj.h"
#include "runtime/display/Stage.h"
#include "widgets/scroll/ScrollKV.h"
#include "widgets/scroll/ScrollTuning.h"

#include <algorithm>

// How a scroller follows the pointer, and how nested scrollers share one gesture.

namespace tavelin {

void ScrollKV::lock(bool unlockOnFirstClick) {
    unlockOnFirstClick_ = unlockOnFirstClick;
    mouseLocker_->setVisible(false);
    scrollLock_ = true;
    stopFloat();
    for (const Axis& axis : axes_)
        axis.bar->fadeOutAtOnce();
}

void ScrollKV::unLock() {
    if (const Ref<Stage> stage = stage_.lock()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollKV::pointerMoved);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollKV::unLock);
        stage->removeEventListener(UN_LOCK_SCROLL, this, &ScrollKV::unLock);
    }
    scrollLock_ = false;
}

bool ScrollKV::canDragAtPointer() const {
    const auto scrolls = [](const Axis& axis) { return axis.open && axis.overflows(); };
    return !scrollLock_ && scrollerMask_->hitTestPoint(stage_->pointerPosition()) &&
           std::any_of(axes_.begin(), axes_.end(), scrolls) && Obj::getVisible(target_.lock());
}

void ScrollKV::pressed() {
    if (unlockOnFirstClick_)
        unLock();
    if (!canDragAtPointer())
        return;
    history_.begin();
    isScrolling_ = true;
    pressPoint_ = lastPointer_ = stage_->pointerPosition();
    stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollKV::pointerMoved);
    target_->addEventListener(ScrollKVEvent::TRY_TO_SCROLL, this, &ScrollKV::innerScrollerTries);
    target_->dispatchEvent(notice(ScrollKVEvent::TOUCHED_TO_SCROLL, Bubbles::Yes));
}

void ScrollKV::pointerMoved() {
    if (isScrolling_)
        step();
}

void ScrollKV::dragStep() {
    const QPointF pointer = stage_->pointerPosition();
    const double movementX = dragStep(horizontal(), pointer);
    const double movementY = dragStep(vertical(), pointer);
    history_.record({movementX, movementY});
    lastPointer_ = pointer;
}

double ScrollKV::dragStep(Axis& axis, QPointF pointer) {
    axis.snapping = false;
    if (!axis.open)
        return axis.speed;
    if (!pressPoint_) {
        axis.bar->fadeIn();
        return axis.speed = axis.of(pointer - lastPointer_) / absScale_;
    }
    // Measured to where the finger is now: a flick may pass the threshold in its last move before
    // the release, and the release must then find the shield up.
    if (std::abs(axis.of(pointer - *pressPoint_)) > settings().minScrollToLock) {
        const double movement = axis.of(pointer - *pressPoint_) / absScale_;
        pressPoint_.reset();
        takeGesture();
        return movement;
    }
    axis.speed = 0;
    parent_->dispatchEvent(notice(ScrollKVEvent::TRY_TO_SCROLL, Bubbles::Yes));
    return 0;
}

void ScrollKV::takeGesture() {
    // A drag may pass the threshold only with its release, and no later one would lift the locks.
    if (!stage_->isPointerDown())
        return;
    if (const auto container = target_.lock().as<DisplayObjectContainer>()) {
        ScrollKVEvent event =
            notice(ScrollKVEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT, Bubbles::No);
        Obj::dispatchReverse(container, event);
    }
    mouseLocker_->setVisible(true);
    parent_->dispatchEvent(Event(LOCK_SCROLL_TILL_MOUSE_UP, Bubbles::Yes));
}

void ScrollKV::released() {
    if (target_) {
        target_->removeEventListener(ScrollKVEvent::TRY_TO_SCROLL, this,
                                     &ScrollKV::innerScrollerTries);
    }
    if (isScrolling_) {
        step();
        const QPointF fingerSpeed = history_.speed();
        for (Axis& axis : axes_)
            axis.fling(axis.of(fingerSpeed));
        isScrolling_ = false;
    }
    // Also after a drag that was stopped by code, or the shield would block the content for good.
    mouseLocker_->setVisible(false);
    if (stage_)
        stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollKV::pointerMoved);
}

void ScrollKV::wheelTurned(const MouseEvent& event) {
    if (canDragAtPointer())
        stepSlide(0, (event.delta > 0 ? 1 : -1) * scrollTuning::mouseWheelSpeed);
}

void ScrollKV::innerScrollerTries(const ScrollKVEvent& event) {
    // Scrollers that cross each other both wait, until the finger shows its direction.
    const bool crosses = event.freeScrollOnTarget_TD != vertical().free &&
                         event.freeScrollOnTarget_LR != horizontal().free;
    if (!crosses)
        released();
}

void ScrollKV::lockTillRelease() {
    if (scrollLock_ || !stage_)
        return;
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollKV::unLock);
    lock();
}

void ScrollKV::lockTemporarily() {
    if (!stage_)
        return;
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollKV::unLock);
    stage_->addEventListener(UN_LOCK_SCROLL, this, &ScrollKV::unLock);
    thempLock();
}

void ScrollKV::scrollRequested(ScrollKVEvent& event) {
    event.stopImmediatePropagation();
    setPose(horizontal().position + event.dx, vertical().position + event.dy);
}

ScrollKVEvent ScrollKV::notice(EventType type, Bubbles bubbles) const {
    return ScrollKVEvent(type, bubbles, axes_[1].free, axes_[0].free);
}

} // namespace tavelin
