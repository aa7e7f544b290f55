/*
 * Keeps the latest movements of a drag and averages them per frame.
 */
#include "widgets/scroll/DragHistory.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "widgets/scroll/ScrollTuning.h"

#include <algorithm>

namespace tavelin {

using scrollTuning::maxDelayToSave;

void DragHistory::begin() {
    pressTime_ = service<Clock>().elapsed();
    steps_.clear();
}

void DragHistory::record(QPointF movement) {
    const qint64 now = service<Clock>().elapsed();
    steps_.push_back({movement, now});
    // The step just added has age 0, which ends the loop before the queue is empty.
    while (now - steps_.front().time >= maxDelayToSave)
        steps_.pop_front();
}

QPointF DragHistory::speed() const {
    const qint64 now = service<Clock>().elapsed();
    QPointF sum;
    for (const Step& step : steps_) {
        // Checked again, since a finger that rests records nothing and leaves old steps behind.
        if (now - step.time < maxDelayToSave)
            sum += step.movement;
    }
    const qint64 frames = std::min(now - pressTime_, maxDelayToSave) * EventLoop::frameRate / 1000;
    return sum / double(std::max<qint64>(frames, 1));
}

} // namespace tavelin
