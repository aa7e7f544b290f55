/*
 * Turns touches on the stage into panning and pinching of the registered objects. The first
 * zoomAct hooks up the stage's touch and frame events. Touches then feed the shared tracker, and
 * once a frame anim takes the gathered gesture and offers it to each entry through follow. An
 * entry keeps two offsets from its position at registration, the goal and the one on show, and the
 * second chases the first. Tracker, entries, settings and axis switches live in one service, so a
 * switch or a forgotten finger affects all objects together.
 */
#include "widgets/gestures/zoomer2.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/SystemFacts.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/Application.h"
#include "widgets/gestures/PinchTracker.h"

#include <algorithm>

namespace tavelin {

namespace {

/// Each frame covers this fraction of the remaining way.
constexpr double animV = 2;

// The reference is weak, so being registered does not keep an object alive. The object stands at
// `firstPosition` plus the rounded `offset`, in its parent's units.
struct Zoomable {
    Weak<DisplayObject> object;
    ZoomOptions options;
    QRectF monitor;
    QPointF firstPosition;
    double scale;
    QPointF offset;
    QPointF targetOffset;
    bool locked = false;
};

struct ZoomState : Object {
    zoomer2::Settings settings;
    bool XmoveActive = true;
    bool YmoveActive = true;
    bool scaleActivate = true;
    PinchTracker tracker;
    std::vector<std::shared_ptr<Zoomable>> entries;
    Weak<Stage> stage;
};

ZoomState& state() {
    return service<ZoomState>();
}

// The pointer belongs to the entry list and must not be kept beyond a call that may erase entries.
Zoomable* entryOf(const Ref<DisplayObject>& target) {
    for (const auto& entry : state().entries) {
        if (entry->object == target.get())
            return entry.get();
    }
    return nullptr;
}

void announce(EventType type) {
    state().stage->dispatchEvent(Event(type, Bubbles::Yes));
}

void touchBegan(const TouchEvent& event) {
    state().tracker.begin(event.touchPointID, event.stagePosition);
    if (state().tracker.fingers() > 1)
        announce(zoomer2::EVENT_ZOOM_STARTS);
}

void touchMoved(const TouchEvent& event) {
    state().tracker.move(event.touchPointID, event.stagePosition);
}

void touchEnded(const TouchEvent& event) {
    state().tracker.end(event.touchPointID);
    if (state().tracker.fingers() >= 2)
        return;
    announce(zoomer2::EVENT_ZOOM_STOPED);
    // Works on a copy, because a callback may register or unload objects and so change the list.
    // The shared pointers keep each entry alive until its callback has returned.
    for (const auto& entry : std::vector(state().entries))
        entry->options.onZoomEnds();
}

void objectLeft(const Event& event) {
    zoomer2::unLoaded(event.target().as<DisplayObject>());
}

void startListening(const Ref<Stage>& stage) {
    ZoomState* owner = &state();
    owner->stage = stage;
    // A finger lifted while the application is inactive may send no TOUCH_END and would otherwise
    // be counted for good.
    service<Application>().addEventListener(Application::DEACTIVATE, owner,
                                            [owner] { owner->tracker.forget(); });
    stage->addEventListener(TouchEvent::TOUCH_BEGIN, owner, &touchBegan);
    stage->addEventListener(TouchEvent::TOUCH_MOVE, owner, &touchMoved);
    stage->addEventListener(TouchEvent::TOUCH_END, owner, &touchEnded);
    stage->addEventListener(Event::ENTER_FRAME, owner, &zoomer2::anim);
}

/// The offset nearest to `offset` at which the object still covers its monitor rectangle.
QPointF covering(const Zoomable& entry, QPointF offset, double scale) {
    const QRectF room = entry.monitor.translated(-entry.firstPosition);
    // With a start of 0, a length of 100 and scale 2, the value is held between -100 and 0. At
    // scale 1 both limits are 0, which pins the object to its rectangle. Below scale 1 the lower
    // limit passes the start and wins, so the far edges line up.
    const auto held = [scale](double value, double start, double length) {
        return std::max(std::min(value, start), start - length * scale + length);
    };
    return {held(offset.x(), room.x(), room.width()), held(offset.y(), room.y(), room.height())};
}

// Moves only the goal; follow brings the shown offset after it. With both axes on, `onZoomed` runs
// twice here, and follow calls it once more when the scale changes.
void pan(Zoomable& entry, const PinchTracker::Gesture& gesture) {
    if (entry.options.moveOnlyWithTwoFinger && gesture.fingers < 2)
        return;
    if (state().XmoveActive) {
        entry.targetOffset.rx() += gesture.movement.x();
        entry.options.onZoomed();
    }
    if (state().YmoveActive) {
        entry.targetOffset.ry() += gesture.movement.y();
        entry.options.onZoomed();
    }
}

void follow(Zoomable& entry, const PinchTracker::Gesture& gesture) {
    const Ref<DisplayObject> object = entry.object.lock();
    const Ref<DisplayObject> parent = object ? object->parent() : nullptr;
    // The centre of the gesture must lie on the object and inside its monitor rectangle, since a
    // zoomed object reaches beyond that rectangle. Each entry that passes takes the same gesture.
    if (!parent || entry.locked || !object->hitTestPoint(gesture.centre) ||
        !parent->matrixTo().mapRect(entry.monitor).contains(gesture.centre))
        return;

    pan(entry, gesture);
    double scale = entry.scale;
    // With both axes on, scaling is allowed whatever `scaleActivate` says; the flag counts only
    // while an axis is off.
    if ((state().XmoveActive && state().YmoveActive) || state().scaleActivate) {
        // The lower limit is applied last, so `minZoom` wins over a smaller `MaxZoom`. zoomAct has
        // filled `MaxZoom`, so it is never empty here.
        scale = std::max(std::min(scale * gesture.scaleFactor, *entry.options.MaxZoom),
                         state().settings.minZoom);
    }
    if (gesture.scaleFactor != 1 && scale != entry.scale && entry.scale != 0) {
        // The object scales about its origin; this keeps the point under the fingers in place.
        const QPointF origin = parent->localToGlobal(entry.firstPosition + entry.targetOffset);
        // With the origin at 100, the fingers at 150 and the scale going from 1 to 2, the shift is
        // -50. The origin moves to 50, and the point that was 50 away from it is now 100 away,
        // still at 150.
        const QPointF shift = (origin - gesture.centre) * (scale / entry.scale - 1);
        // Both offsets take the shift, so the zoom shows at once and only panning is eased.
        entry.offset += shift;
        entry.targetOffset += shift;
    }
    // Both offsets are held to the new scale before the easing step, so the value between them
    // covers the rectangle too.
    entry.targetOffset = covering(entry, entry.targetOffset, scale);
    entry.offset = covering(entry, entry.offset, scale);
    entry.offset += (entry.targetOffset - entry.offset) / animV;

    // Only the position is rounded. `offset` keeps its fraction, so small steps add up over the
    // frames.
    const QPointF position =
        entry.firstPosition + QPointF(roundHalfUp(entry.offset.x()), roundHalfUp(entry.offset.y()));
    if (std::abs(position.x() - object->x()) > 1 || std::abs(position.y() - object->y()) > 1)
        announce(zoomer2::EVENT_ZOOM_STARTS);
    object->setPosition(position);
    if (scale != entry.scale)
        entry.options.onZoomed();
    entry.scale = scale;
    object->setScale(scale);
}

} // namespace

zoomer2::Settings& zoomer2::settings() {
    return state().settings;
}

void zoomer2::zoomAct(const Ref<DisplayObject>& target, const QRectF& monitorRectangle,
                      const ZoomOptions& options) {
    if (!isSupport())
        return;
    if (!state().stage)
        startListening(Stage::current());

    // Both offsets start at zero and the lock is off, so registering a known object again makes
    // its present position and scale the new base.
    Zoomable fresh{target, options, monitorRectangle, target->position(), target->scaleX()};
    // The shared maximum is fixed at registration, while follow reads `minZoom` anew on each
    // frame.
    fresh.options.MaxZoom = options.MaxZoom.value_or(settings().maxZoom);
    if (Zoomable* known = entryOf(target))
        *known = std::move(fresh);
    else
        state().entries.push_back(std::make_shared<Zoomable>(std::move(fresh)));
    target->addEventListener(Event::REMOVED_FROM_STAGE, &state(), &objectLeft);
}

void zoomer2::resetZoom(const Ref<DisplayObject>& target) {
    if (Zoomable* entry = entryOf(target)) {
        entry->offset = entry->targetOffset = {};
        entry->locked = false;
        // The scale becomes 1, not the scale that the object had when it was registered.
        entry->scale = 1;
        target->setPosition(entry->firstPosition);
        target->setScale(1);
    }
}

void zoomer2::LockTarget(const Ref<DisplayObject>& target) {
    if (Zoomable* entry = entryOf(target))
        entry->locked = true;
}

void zoomer2::unLockTarget(const Ref<DisplayObject>& target) {
    if (Zoomable* entry = entryOf(target))
        entry->locked = false;
}

void zoomer2::deactiveXMoving(bool activation, bool alowScale) {
    state().XmoveActive = activation;
    // One flag serves both axes, so the latest call for either axis decides it.
    state().scaleActivate = alowScale;
}

void zoomer2::deactiveYMoving(bool activation, bool alowScale) {
    state().YmoveActive = activation;
    state().scaleActivate = alowScale;
}

bool zoomer2::isSupport() {
    return service<SystemFacts>().hasTouch;
}

void zoomer2::unLoaded(const Ref<DisplayObject>& target) {
    state().tracker.forget();
    // Entries whose object has been destroyed go as well.
    std::erase_if(state().entries, [&](const auto& entry) {
        return !entry->object || entry->object == target.get();
    });
}

void zoomer2::anim() {
    if (const auto gesture = state().tracker.takeFrame()) {
        // The loop runs over a copy, since the callbacks and listeners that follow reaches may
        // change the list.
        for (const auto& entry : std::vector(state().entries))
            follow(*entry, *gesture);
    }
}

} // namespace tavelin
