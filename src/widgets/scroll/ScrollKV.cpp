/*
 * Scrolls a target behind a mask by running one ScrollAxis for each direction on the target's
 * frames. The constructor measures the axes; setUp waits for the target to be on a stage, then
 * builds the mask, adds the bars and starts listening. From then on frameStep measures the free
 * axes anew and calls step, which drags or glides and then places the target and the bars. While
 * scrollLock_ is set, both return at once. unLoad takes the mask, the bars and the listeners off
 * again.
 */
#include "widgets/scroll/ScrollKV.h"

#include "foundation/display/Obj.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "widgets/scroll/ScrollTuning.h"

#include <QLinearGradient>

namespace tavelin {

namespace {

// A narrower viewport has no room to spare for its vertical bar.
constexpr double roomyWidth = 768;

ScrollAxis makeAxis(double viewStart, double viewLength, double contentStart, double length) {
    // The offset lets `position` speak of the content's edge, not the target's origin: with
    // content that starts at 20 inside the target and a viewport at 100, position 100 puts the
    // target at 80.
    return {.viewStart = viewStart,
            .viewLength = viewLength,
            .position = contentStart,
            .length = length,
            .offset = -contentStart};
}

QBrush fadingEnds(QPointF end, double length, double fade) {
    // Capped at one half so that the two black stops cannot cross: a fade of 40 gives 0.2 on a
    // length of 200, but 0.5 on a length of 60.
    const double share = std::min(fade / length, 0.5);
    QLinearGradient gradient({}, end);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(share, Qt::black);
    gradient.setColorAt(1 - share, Qt::black);
    gradient.setColorAt(1, Qt::transparent);
    return gradient;
}

} // namespace

ScrollSettings& ScrollKV::settings() {
    return service<ScrollSettings>();
}

ScrollKV::ScrollKV(const Ref<DisplayObject>& target, const QRectF& maskArea,
                   const ScrollOptions& options)
    : forseScrollEffect(options.forceScrollEffectBoolean),
      target_(target),
      acceptsHint_(options.activeEffect),
      fadeEdges_(options.fadeEdges) {
    target->addEventListener(LOCK_SCROLL_TILL_MOUSE_UP, this, &ScrollKV::lockTillRelease);
    target->addEventListener(ScrollKVEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT, this,
                             &ScrollKV::lockTillRelease);
    target->addEventListener(THEMP_LOCK, this, &ScrollKV::lockTemporarily);

    const QRectF content =
        options.targetArea.value_or(QRectF(0, 0, target->width(), target->height()));
    horizontal() = {makeAxis(maskArea.x(), maskArea.width(), content.x(), content.width()),
                    &Pose::x, make<ScrollBar>(Qt::Horizontal)};
    vertical() = {makeAxis(maskArea.y(), maskArea.height(), content.y(), content.height()),
                  &Pose::y, make<ScrollBar>(Qt::Vertical)};
    horizontal().free = options.FreeScrollOnTarget_LR;
    horizontal().reverted = options.RevertX;
    horizontal().stepSize = options.stepSize;
    vertical().free = options.FreeScrollOnTarget_TD;
    vertical().reverted = options.RevertY;
    for (Axis& axis : axes_) {
        // Without a targetArea an axis opens only when it is free, even if the target is larger
        // than the viewport; a closed axis is left unmoved by step.
        axis.open = axis.free || (options.targetArea && axis.overflows());
        axis.bar->layOut(axis, maskArea, maskArea.width() >= roomyWidth || axis.free);
    }

    mouseLocker_->graphics().fillRect({{}, maskArea.size()}, Qt::transparent);
    mouseLocker_->setPosition(maskArea.topLeft());
    mouseLocker_->setVisible(false);

    if (target->stage())
        setUp();
    else
        target->addEventListener(Event::ADDED_TO_STAGE, this, &ScrollKV::setUp);
}

ScrollKV::~ScrollKV() {
    // A target that leaves the stage after setUp has had unLoad called by REMOVED_FROM_STAGE
    // already.
    if (target_ && target_->stage())
        EventLoop::turn([this] { unLoad(); });
}

void ScrollKV::reset() {
    stopFloat();
    for (Axis& axis : axes_) {
        axis.position = axis.startPosition();
        place(axis);
    }
    mouseLocker_->setVisible(false);
}

void ScrollKV::setPose(double X, double Y) {
    stopFloat();
    for (Axis& axis : axes_) {
        // Distances count from the viewport's start, and one that is not finite keeps its axis
        // where it is: with the viewport's top at 100, (NaN, -50) puts the content at y 50 and
        // leaves x alone.
        if (const double distance = axis.of({X, Y}); std::isfinite(distance))
            axis.position = axis.viewStart + distance;
        place(axis);
    }
}

void ScrollKV::setAbsolutePose(double X, double Y) {
    setPose(X - horizontal().viewStart, Y - vertical().viewStart);
    for (const Axis& axis : axes_)
        axis.bar->follow(axis);
}

void ScrollKV::stopFloat() {
    // Ends a drag as well as a glide. The auto scroll speeds stay, so an axis that has one may
    // move again at the next step.
    horizontal().speed = vertical().speed = 0;
    isScrolling_ = false;
}

void ScrollKV::stepSlide(double VX, double VY) {
    horizontal().speed += VX;
    vertical().speed += VY;
}

void ScrollKV::activateAutoScroll(double scrollSpeedX, double scrollSpeedY) {
    horizontal().autoScrollSpeed = scrollSpeedX;
    vertical().autoScrollSpeed = scrollSpeedY;
}

bool ScrollKV::isInRange() const {
    return axes_[0].isInRange() && axes_[1].isInRange();
}

void ScrollKV::unMask() {
    // The target may carry another mask by now, such as that of a later ScrollKV, and that one has
    // to stay.
    if (target_ && target_->mask() == scrollerMask_)
        target_->setMask(nullptr);
    Obj::remove(scrollerMask_);
}

// May run twice, as when KILL_OLD_SCROLLER comes first and the destructor follows; sources that
// are gone are skipped. stage_ is cleared last because the loop still needs it.
void ScrollKV::unLoad() {
    unMask();
    Obj::remove(mouseLocker_);
    for (const Axis& axis : axes_)
        Obj::remove(axis.bar);
    for (EventDispatcher* source :
         std::initializer_list<EventDispatcher*>{target_.get(), parent_.get(), stage_.get()}) {
        if (source)
            source->removeEventListeners(this);
    }
    isScrolling_ = false;
    stage_ = nullptr;
}

QRectF ScrollKV::viewport() const {
    return {axes_[0].viewStart, axes_[1].viewStart, axes_[0].viewLength, axes_[1].viewLength};
}

void ScrollKV::setUp() {
    const Ref<DisplayObject> target = target_.lock();
    target->removeEventListener(Event::ADDED_TO_STAGE, this, &ScrollKV::setUp);
    parent_ = target->parent();
    stage_ = target->stage();
    if (const double scale = Obj::getScale(parent_.lock()); scale != 0)
        absScale_ = scale;
    // Sent before this object listens for the same event below; the other way round, it would
    // unload itself. An earlier scroller also gives up its mask before buildMask sets the new one.
    target->dispatchEvent(Event(KILL_OLD_SCROLLER));

    buildMask();
    reset();
    settings().minScrollToLock = scrollTuning::minScrollToLock;
    parent_->addChild(mouseLocker_);
    for (const Axis& axis : axes_) {
        if (axis.open)
            parent_->addChild(axis.bar);
    }

    stage_->addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollKV::wheelTurned);
    parent_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollKV::pressed);
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollKV::released);
    target->addEventListener(Event::ENTER_FRAME, this, &ScrollKV::frameStep);
    target->addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollKV::unLoad);
    target->addEventListener(KILL_OLD_SCROLLER, this, &ScrollKV::unLoad);
    target->addEventListener(ScrollKVEvent::SCROLL_THE_SCROLLER, this, &ScrollKV::scrollRequested);

    giveHint();
    step();
}

void ScrollKV::buildMask() {
    const QSizeF size = viewport().size();
    QBrush fill = Qt::black;
    if (fadeEdges_) {
        // If both axes are free the ends fade along the vertical one, and if neither is, the mask
        // stays solid.
        if (vertical().free)
            fill = fadingEnds({0, size.height()}, size.height(), settings().fadeDimension);
        else if (horizontal().free)
            fill = fadingEnds({size.width(), 0}, size.width(), settings().fadeDimension);
        scrollerMask_->setCacheAsBitmap(true);
        target_->setCacheAsBitmap(true);
    }
    scrollerMask_->graphics().fillRect({{}, size}, fill);
    scrollerMask_->setPosition(viewport().topLeft());
    target_->setMask(parent_->addChild(scrollerMask_));
}

void ScrollKV::giveHint() {
    // forseScrollEffect overrides the setting and the target's own option, but not the need for
    // vertical overflow.
    const bool isWanted = (settings().ScrollEffect && acceptsHint_) || forseScrollEffect;
    if (vertical().overflows() && isWanted)
        stepSlide(scrollTuning::scrollEffectDelta, scrollTuning::scrollEffectDelta);
    for (const Axis& axis : axes_) {
        if (vertical().overflows())
            axis.bar->fadeOutAtOnce();
        else
            axis.bar->setAlpha(0);
    }
}

void ScrollKV::moveViewport(Axis& axis, double value) {
    // A value that is not finite changes nothing; a finite one also stops the axis.
    if (!std::isfinite(value))
        return;
    axis.viewStart = axis.position = value;
    axis.speed = 0;
    scrollerMask_->set(axis.coordinate, value);
    mouseLocker_->set(axis.coordinate, value);
    horizontal().bar->set(axis.coordinate, value);
    place(axis);
}

void ScrollKV::place(const Axis& axis) {
    if (target_)
        target_->set(axis.coordinate, axis.position + axis.offset);
}

void ScrollKV::frameStep() {
    if (scrollLock_)
        return;
    for (Axis* axis : {&vertical(), &horizontal()}) {
        if (!axis->free)
            continue;
        axis->length = axis->of({target_->width(), target_->height()});
        // Content that shrinks to fit during a drag ends that drag as a release would. The bar is
        // drawn anew just when the measured length has changed, not on every frame.
        if (!axis->overflows()) {
            if (isScrolling_)
                released();
        } else if (!axis->bar->isLaidOutFor(axis->length)) {
            axis->bar->layOut(*axis, viewport(), true);
        }
    }
    step();
}

void ScrollKV::step() {
    if (scrollLock_)
        return;
    if (isScrolling_) {
        dragStep();
    } else {
        for (Axis& axis : axes_) {
            // The bar's fading follows the speed left from the last step, before glide changes it.
            if (axis.open && std::abs(axis.speed) < scrollTuning::minAvailableScroll)
                axis.bar->fadeOut();
            else if (axis.open)
                axis.bar->fadeIn();
            axis.glide();
        }
    }
    for (Axis& axis : axes_) {
        if (!axis.open)
            continue;
        // Speed turns into movement here for a drag and a glide alike: position -30 with speed -4
        // becomes -34. The bar follows after that, so that it shows the new position.
        axis.position += axis.speed;
        place(axis);
        axis.bar->follow(axis);
    }
}

} // namespace tavelin
