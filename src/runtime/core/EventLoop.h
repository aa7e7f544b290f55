#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/EventDispatcher.h"

#include <QtGlobal>

#include <functional>

namespace tavelin {

/// Timers and the frame tick of the event thread, on `service<Clock>()`.
class EventLoop {
public:
    /// Zero is never a timer's id.
    using TimerId = quint64;
    static constexpr int frameRate = 60;

    static TimerId setTimeout(qint64 milliseconds, Callback<> callback);
    /// Runs until it is cleared or its owner is gone. Missed periods are not made up for.
    static TimerId setInterval(qint64 milliseconds, Callback<> callback);
    static void clearTimer(TimerId id);
    static bool isPending(TimerId id);
    /// Runs `callback` in a later turn, as soon as possible.
    static void post(Callback<> callback) { setTimeout(0, std::move(callback)); }

    /// Runs `work` as one turn. Everything that enters the application from Qt (input, a finished
    /// transfer) goes through here: an error is logged, and the application goes on.
    static void turn(const std::function<void()>& work);
    /// Keeps `object` alive until the current turn, or outside one the next, has ended.
    static void keepUntilTurnEnds(Ref<Object> object);

    /// Sends FRAME_DONE after the listeners of each frame: the moment to paint.
    static EventDispatcher& notices();
    static constexpr EventType FRAME_DONE = "frameDone";

    /// For whoever drives the loop: the `Clock::elapsed` at which something is next due.
    static qint64 nextDue();
    /// Runs the timers that are due, oldest first, and then the frame if it is due.
    static void runDue();

private:
    friend class EventDispatcher;

    static void addFrameReceiver(EventDispatcher* receiver);
    static void runFrame();
};

} // namespace tavelin
