#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "widgets/scroll/DragHistory.h"
#include "widgets/scroll/ScrollAxis.h"
#include "widgets/scroll/ScrollBar.h"
#include "widgets/scroll/ScrollKVEvent.h"
#include "widgets/scroll/ScrollSettings.h"

#include <array>

namespace tavelin {

struct ScrollOptions {
    /// The content, in the target's own units; by default the target's present size. Without it
    /// only free axes scroll.
    std::optional<QRectF> targetArea;
    /// A free axis always scrolls, and follows the target's size as that changes.
    bool FreeScrollOnTarget_TD = false;
    bool FreeScrollOnTarget_LR = false;
    /// Takes part in the scroll hint.
    bool activeEffect = true;
    /// A reverted axis starts at its bottom or right end.
    bool RevertY = false;
    bool RevertX = false;
    /// Horizontal snapping; 0 for none.
    double stepSize = 0;
    /// Gives the hint whatever the shared setting says.
    bool forceScrollEffectBoolean = false;
    bool fadeEdges = false;
};

/// Scrolls a display object inside a rectangle of its parent, with fling, spring, bars and wheel.
///
/// It starts when the target is on the stage and ends for good when the target leaves it, when a
/// newer scroller takes the target, or when its holder lets go of it. Of nested scrollers one takes
/// a gesture and locks the others; the release that ends a scroll is never a click.
class ScrollKV : public EventDispatcher {
public:
    static constexpr EventType LOCK_SCROLL_TILL_MOUSE_UP = ScrollKVEvent::LOCK_SCROLL_TILL_MOUSE_UP;
    /// Sent on a target, locks its scroller until the next release or UN_LOCK_SCROLL on the stage.
    static constexpr EventType THEMP_LOCK = "THEMP_LOCK";
    static constexpr EventType UN_LOCK_SCROLL = "UN_LOCK_SCROLL";

    static ScrollSettings& settings();
    static void showScrollEfect(bool value = true) { settings().ScrollEffect = value; }
    static bool lastScrollEffect() { return settings().ScrollEffect; }

    /// `maskArea` is the viewport, in the units of the target's parent.
    ScrollKV(const Ref<DisplayObject>& target, const QRectF& maskArea,
             const ScrollOptions& options = {});
    ~ScrollKV() override;

    /// Moves the viewport, and the content's reference edge, to that coordinate.
    void setX(double value) { moveViewport(horizontal(), value); }
    void setY(double value) { moveViewport(vertical(), value); }

    /// Stops and puts the content at its start.
    void reset();
    /// Stops and puts the content that far from the viewport's corner; NaN leaves an axis alone.
    void setPose(double X = NaN, double Y = NaN);
    /// The same in the parent's units.
    void setAbsolutePose(double X = NaN, double Y = NaN);
    void stopFloat();
    void stepSlide(double VX = 0, double VY = 0);
    void activateAutoScroll(double scrollSpeedX = 0, double scrollSpeedY = 0);
    /// False while long content leaves a gap in the viewport.
    bool isInRange() const;

    void lock(bool unlockOnFirstClick = false);
    /// Unlike `lock`, keeps the speeds: the motion goes on afterwards.
    void thempLock() { scrollLock_ = true; }
    void unLock();

    void unMask();
    void unLoad();

    /// Read at set-up.
    bool forseScrollEffect;

private:
    static constexpr EventType KILL_OLD_SCROLLER = "KILL_OLD_SCROLLER";

    struct Axis : ScrollAxis {
        double of(QPointF point) const { return coordinate == &Pose::x ? point.x() : point.y(); }

        double Pose::*coordinate;
        Ref<ScrollBar> bar;
    };

    Axis& horizontal() { return axes_[0]; }
    Axis& vertical() { return axes_[1]; }
    QRectF viewport() const;

    void setUp();
    void buildMask();
    void giveHint();
    void moveViewport(Axis& axis, double value);
    void place(const Axis& axis);
    void frameStep();
    void step();

    // The gesture; in ScrollKVGesture.cpp.
    bool canDragAtPointer() const;
    void pressed();
    void pointerMoved();
    void dragStep();
    double dragStep(Axis& axis, QPointF pointer);
    void takeGesture();
    void released();
    void wheelTurned(const MouseEvent& event);
    void innerScrollerTries(const ScrollKVEvent& event);
    void lockTillRelease();
    void lockTemporarily();
    void scrollRequested(ScrollKVEvent& event);
    ScrollKVEvent notice(EventType type, Bubbles bubbles) const;

    Weak<DisplayObject> target_;
    Weak<DisplayObjectContainer> parent_;
    Weak<Stage> stage_;
    std::array<Axis, 2> axes_;
    Ref<Shape> scrollerMask_ = make<Shape>();
    /// Raised over the content while it is dragged.
    Ref<Sprite> mouseLocker_ = make<Sprite>();
    bool acceptsHint_;
    bool fadeEdges_;
    double absScale_ = 1;

    bool scrollLock_ = false;
    bool unlockOnFirstClick_ = false;
    bool isScrolling_ = false;
    /// Stands until the drag takes the gesture.
    std::optional<QPointF> pressPoint_;
    QPointF lastPointer_;
    DragHistory history_;
};

} // namespace tavelin
