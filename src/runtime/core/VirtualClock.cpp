/*
 * Moves time from one due moment to the next, so that each call-back sees its own time.
 */
#include "runtime/core/VirtualClock.h"

#include "runtime/core/EventLoop.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavelin {

void VirtualClock::advance(qint64 milliseconds) {
    const qint64 end = elapsed_ + milliseconds;
    do {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Never moves backward when something is overdue, nor past `end`.
        elapsed_ = std::clamp(EventLoop::nextDue(), elapsed_, end);
        EventLoop::runDue();
    } while (elapsed_ < end);
}

} // namespace tavelin
