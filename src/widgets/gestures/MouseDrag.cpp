/*
 * Turns a press and a release on the stage into a swipe, and calls the matching callback of each
 * registration whose area holds the point of release. The registrations, the threshold and the
 * last press live in one shared service, so all callers use the same speed limit.
 */
#include "widgets/gestures/MouseDrag.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"

#include <algorithm>

namespace tavelin {

namespace {

struct Registration {
    Callback<> next;
    Callback<> previous;
    std::optional<QRectF> area;
    quint32 id;
};

struct SwipeState : Object {
    void pressed(const MouseEvent& event) {
        pressPoint = event.stagePosition;
        pressTime = service<Clock>().elapsed();
    }

    void released(const MouseEvent& event) {
        const QPointF way = event.stagePosition - pressPoint;
        // At least one millisecond, so that a press and release in the same instant do not divide
        // by zero.
        const qint64 time = std::max<qint64>(service<Clock>().elapsed() - pressTime, 1);
        const double speed = way.x() / double(time);
        // A swipe has to be faster than the limit and no steeper than 45 degrees. With a limit of
        // 0.7, 120 units in 150 ms make 0.8 and pass; 90 units make 0.6 and do not.
        if (std::abs(speed) <= mouseDragDelta || std::abs(way.y()) > std::abs(way.x()))
            return;
        // Runs over a copy, because a callback may add or remove registrations and would otherwise
        // invalidate the loop.
        for (const Registration& each : std::vector(registrations)) {
            if (!each.area || each.area->contains(event.stagePosition))
                (speed > 0 ? each.previous : each.next)();
        }
    }

    std::vector<Registration> registrations;
    quint32 currentFuncId = 1;
    double mouseDragDelta = 0.5;
    bool isListening = false;
    QPointF pressPoint;
    qint64 pressTime = 0;
};

SwipeState& state() {
    return service<SwipeState>();
}

} // namespace

void MouseDrag::setUp(const Ref<Stage>& getStage, double sens) {
    // Each call changes the limit, even when the listeners are already in place.
    state().mouseDragDelta = sens;
    if (std::exchange(state().isListening, true))
        return;
    // Drops what was registered before the first `setUp`, so callers have to add their functions
    // after it.
    reset();
    getStage->addEventListener(MouseEvent::MOUSE_DOWN, &state(), &SwipeState::pressed);
    getStage->addEventListener(MouseEvent::MOUSE_UP, &state(), &SwipeState::released);
}

void MouseDrag::reset() {
    state().registrations.clear();
}

quint32 MouseDrag::addFunctions(const Callback<>& next_f, const Callback<>& preve_f,
                                const std::optional<QRectF>& rect) {
    auto& all = state().registrations;
    const auto earlier = std::find_if(all.begin(), all.end(),
                                      [&](const auto& each) { return each.previous == preve_f; });
    if (earlier != all.end() &&
        std::any_of(all.begin(), all.end(), [&](const auto& each) { return each.next == next_f; }))
        all.erase(earlier);
    // The counter is not touched by `reset`, so an old id cannot remove a newer registration.
    all.push_back({next_f, preve_f, rect, state().currentFuncId++});
    return all.back().id;
}

void MouseDrag::removeFunction(quint32 addFunctionId) {
    std::erase_if(state().registrations,
                  [&](const Registration& each) { return each.id == addFunctionId; });
}

} // namespace tavelin
