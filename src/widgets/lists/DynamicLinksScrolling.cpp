/*
 * Hands the list's scroll settings to a ScrollKV that may not exist yet: the auto-scroll speed and
 * the frozen flag are kept in members, and addScroller applies them once it has made the scroller.
 * ListLayout turns distances along the list into signed x and y, so a reverted list runs the other
 * way on the same input. savePosition stores the place under the page id, and restorePosition
 * returns to it once the scroller is on the stage.
 */
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "widgets/lists/DynamicLinks.h"
#include "widgets/lists/LinkItemButtons.h"
#include "widgets/lists/PullToReload.h"
#include "widgets/scroll/ScrollKV.h"

#include <QHash>

// A list's scroller, the positions that lists return to, and the gestures that share the pointer.

namespace tavelin {

namespace {

// The service instance is shared, so a list built later for the same page finds what an earlier
// one saved.
struct SavedPositions {
    QHash<QString, double> byPageId;
};

} // namespace

void DynamicLinks::activateAtoScroll(double scrollSpeed) {
    autoScrollSpeed_ = scrollSpeed;
    const ListLayout shape = layout();
    // At speed 2 a vertical list gets (0, -2), which moves its content up; a reverted one gets (0,
    // 2).
    const QPointF speed = shape.withAlong({}, -scrollSpeed * shape.direction());
    if (linkScroller_)
        linkScroller_->activateAutoScroll(speed.x(), speed.y());
}

void DynamicLinks::freezeScroll(bool status) {
    frozen_ = status;
    if (linkScroller_ && status)
        linkScroller_->lock();
    else if (linkScroller_)
        linkScroller_->unLock();
}

void DynamicLinks::lockScroll(double X, double Y) {
    if (!linkScroller_)
        return;
    // frozen_ is left as it was, so a later freezeScroll(false) also lifts this lock.
    linkScroller_->setPose(X, Y);
    linkScroller_->lock();
}

void DynamicLinks::scrollReset() {
    if (linkScroller_)
        linkScroller_->reset();
}

void DynamicLinks::setAbsolutePose(double X, double Y) {
    if (linkScroller_)
        linkScroller_->setAbsolutePose(X, Y);
}

QPointF DynamicLinks::getAbsolutePose() const {
    return linkScroller_ ? linksContainer_->position() : QPointF();
}

void DynamicLinks::addReloadFeature(const Ref<MovieClip>& reloadMC) {
    pullToReload_ = make<PullToReload>(
        reloadMC, *linksContainer_, layout(),
        Callback<>{this, [this] { dispatchEvent(DynamicLinksEvent(RELOAD_REQUIRED)); }});
    updateDynamicLinsBackGround();
}

void DynamicLinks::addScroller() {
    const ListLayout shape = layout();
    linkScroller_ =
        make<ScrollKV>(linksContainer_, areaRect_,
                       ScrollOptions{.FreeScrollOnTarget_TD = !horizontalMenu,
                                     .FreeScrollOnTarget_LR = horizontalMenu,
                                     .activeEffect = acceptAnimation && MenuDirection() > 0,
                                     .RevertY = revertedY_,
                                     .RevertX = revertedX_,
                                     .stepSize = showStepByStep ? shape.along(shape.pitch) : 0,
                                     .forceScrollEffectBoolean = forseScrollEffect,
                                     .fadeEdges = fadeScroll_});
    freezeScroll(frozen_);
    activateAtoScroll(autoScrollSpeed_);
    // The scroller goes to its start when it reaches the stage.
    if (stage())
        restorePosition();
    else
        linksContainer_->addEventListener(Event::ADDED_TO_STAGE, this,
                                          &DynamicLinks::restorePosition);
}

void DynamicLinks::savePosition() {
    // Pages without an id would all share one key, so their place is not saved.
    if (myPageData_ && !myPageData_->id.isEmpty())
        service<SavedPositions>().byPageId.insert(myPageData_->id, contentPosition());
}

void DynamicLinks::restorePosition() {
    const QHash<QString, double>& saved = service<SavedPositions>().byPageId;
    if (!saved.contains(myPageData_->id))
        return;
    const ListLayout shape = layout();
    const Ref<Sprite> content = linksContainer_;
    const Ref<ScrollKV> scroller = linkScroller_;
    const auto scrollBy = [&](double distance) {
        const QPointF position =
            shape.withAlong({NaN, NaN}, shape.restingPosition() - distance * shape.direction());
        scroller->setAbsolutePose(position.x(), position.y());
        checkRows();
    };

    // The distance counts from the start in the rows' direction: resting at 0 with -300 saved
    // gives 300, and a reverted list resting at 800 with 1100 saved gives 300 too.
    double distance = (shape.restingPosition() - saved[myPageData_->id]) * shape.direction();
    // This jump also runs checkRows, so the bounds below are measured after the rows were checked
    // at the saved place.
    scrollBy(distance);
    // A list that has become shorter must not be held at a place where nothing shows.
    const double overflow = shape.along(content->localBounds().size() - areaRect_.size());
    // With content 1000 long in an area of 800 the furthest distance is 200, so 300 is cut back to
    // it. Content shorter than the area gives 0, and the lock below is skipped.
    if (const double furthest = std::max(0.0, overflow); distance > furthest)
        scrollBy(distance = furthest);
    if (distance > 0)
        scroller->lock(!frozen_);
}

Ref<LinkItemButtons> DynamicLinks::addButtonsFor(int index) {
    const auto buttons = buttonsClass_->create<LinkItemButtons>();
    buttons->setUp(myPageData_->link1(index));
    return buttonsContainer_->addChild(buttons);
}

bool DynamicLinks::yieldToSlide() {
    if (!linkScroller_)
        return true;
    // A scroller that is out of range makes the answer false, and RowSlider then does not move the
    // row.
    if (!linkScroller_->isInRange())
        return false;
    linkScroller_->lock(!frozen_);
    return true;
}

} // namespace tavelin
