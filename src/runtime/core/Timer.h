#pragma once

#include "runtime/core/EventLoop.h"

namespace tavelin {

/// One timer slot: starting it again replaces what was pending, and destroying it stops it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void startOnce(qint64 milliseconds, Callback<> callback) {
        stop();
        id_ = EventLoop::setTimeout(milliseconds, std::move(callback));
    }
    void startRepeating(qint64 milliseconds, Callback<> callback) {
        stop();
        id_ = EventLoop::setInterval(milliseconds, std::move(callback));
    }
    void stop() { EventLoop::clearTimer(std::exchange(id_, 0)); }
    bool isRunning() const { return EventLoop::isPending(id_); }

private:
    EventLoop::TimerId id_ = 0;
};

} // namespace tavelin
