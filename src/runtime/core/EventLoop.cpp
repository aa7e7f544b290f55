/*
 * Keeps timers in a map by id and, beside it, in a queue sorted by due time; `runDue` fires what
 * has come due and then runs at most one frame. Map and queue must change together, because a
 * timer's queue entry is found again through its stored `due`. Call-backs run through `turn`,
 * which logs an error and, when the outermost turn ends, lets go of the objects kept for it. The
 * state is one service, made on first use.
 */
#include "runtime/core/EventLoop.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavelin {

namespace {

using TimerId = EventLoop::TimerId;

struct ScheduledCall {
    qint64 due;
    qint64 period; // Zero for a one-shot timer.
    Callback<> callback;
};

struct LoopState {
    std::map<TimerId, ScheduledCall> timers;
    // Sorted by due time and then by id, so of two timers due together the one set first fires
    // first.
    std::set<std::pair<qint64, TimerId>> queue;
    std::vector<Weak<EventDispatcher>> frameReceivers;
    std::vector<Ref<Object>> kept;
    EventDispatcher notices;
    qint64 nextFrame = 1;
    int turnDepth = 0;
};

// Not part of the state, so that an id from a discarded run never names a newer timer.
TimerId lastTimerId = 0;

LoopState& state() {
    return service<LoopState>();
}

qint64 elapsed() {
    return service<Clock>().elapsed();
}

// Rounds up, so frame 1 falls at 17 ms and frame 3 at 50. With frame 1 at 16, `runDue` would
// compute 16 * 60 / 1000 + 1 = 1 and run the same frame again.
qint64 frameTime(qint64 frame) {
    return (frame * 1000 + EventLoop::frameRate - 1) / EventLoop::frameRate;
}

TimerId schedule(qint64 delay, qint64 period, Callback<> callback) {
    const TimerId id = ++lastTimerId;
    const qint64 due = elapsed() + std::max<qint64>(delay, 0);
    state().timers.emplace(id, ScheduledCall{due, period, std::move(callback)});
    state().queue.emplace(due, id);
    return id;
}

void fire(TimerId id, qint64 now) {
    const auto found = state().timers.find(id);
    if (found == state().timers.end())
        return;
    ScheduledCall& timer = found->second;
    // A copy, because clearing the timer, here or from inside the call-back, destroys the stored
    // one.
    const Callback<> callback = timer.callback;
    if (timer.period > 0 && callback) {
        state().queue.erase({timer.due, id});
        // Skips missed periods but keeps the rhythm: due 100, period 50 and now 230 give 100 + (2
        // + 1) * 50 = 250.
        timer.due += ((now - timer.due) / timer.period + 1) * timer.period;
        state().queue.emplace(timer.due, id);
    } else {
        EventLoop::clearTimer(id);
    }
    EventLoop::turn([&] { callback(); });
}

} // namespace

TimerId EventLoop::setTimeout(qint64 milliseconds, Callback<> callback) {
    return schedule(milliseconds, 0, std::move(callback));
}

TimerId EventLoop::setInterval(qint64 milliseconds, Callback<> callback) {
    // At least 1, since a period of zero marks a one-shot timer.
    const qint64 period = std::max<qint64>(milliseconds, 1);
    return schedule(period, period, std::move(callback));
}

void EventLoop::clearTimer(TimerId id) {
    // Clearing a timer while services are being discarded must not bring the state back.
    auto* loop = existingService<LoopState>();
    if (!loop)
        return;
    if (const auto timer = loop->timers.extract(id))
        loop->queue.erase({timer.mapped().due, id});
}

bool EventLoop::isPending(TimerId id) {
    return state().timers.contains(id);
}

void EventLoop::turn(const std::function<void()>& work) {
    ++state().turnDepth;
    try {
        work();
    } catch (const std::exception& error) {
        Log::error(QString::fromUtf8(error.what()));
    }
    if (--state().turnDepth > 0)
        return;
    // A destructor may keep further objects, so the list is taken out before it is cleared, and
    // then looked at again.
    while (!state().kept.empty())
        std::exchange(state().kept, {}).clear();
}

void EventLoop::keepUntilTurnEnds(Ref<Object> object) {
    state().kept.push_back(std::move(object));
}

EventDispatcher& EventLoop::notices() {
    return state().notices;
}

qint64 EventLoop::nextDue() {
    const qint64 frame = frameTime(state().nextFrame);
    return state().queue.empty() ? frame : std::min(frame, state().queue.begin()->first);
}

void EventLoop::runDue() {
    const qint64 now = elapsed();
    // Timers set by these ones wait for the next call, so that a chain cannot starve input.
    std::vector<TimerId> due;
    for (auto each = state().queue.begin(); each != state().queue.end() && each->first <= now;
         ++each)
        due.push_back(each->second);
    // An earlier call-back may have cleared a later id, which `fire` then no longer finds.
    for (const TimerId id : due)
        fire(id, now);

    if (frameTime(state().nextFrame) <= now) {
        state().nextFrame = now * frameRate / 1000 + 1;
        runFrame();
    }
}

void EventLoop::addFrameReceiver(EventDispatcher* receiver) {
    state().frameReceivers.emplace_back(receiver);
}

void EventLoop::runFrame() {
    std::erase_if(state().frameReceivers, [](const Weak<EventDispatcher>& receiver) {
        EventDispatcher* alive = receiver.get();
        if (alive)
            alive->ticking_ = alive->hasEventListener(Event::ENTER_FRAME);
        return !alive || !alive->ticking_;
    });
    // Goes through a copy, since a handler may add receivers, and holds each receiver while it
    // runs.
    for (const Weak<EventDispatcher>& each : std::vector(state().frameReceivers)) {
        if (const Ref<EventDispatcher> receiver = each.lock())
            receiver->deliverFrame();
    }
    turn([] { notices().dispatchEvent(Event(FRAME_DONE)); });
}

} // namespace tavelin
