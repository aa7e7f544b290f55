#pragma once

#include <QPointF>

#include <deque>

namespace tavelin {

/// The recent movements of one drag, from which its fling is worked out.
class DragHistory {
public:
    /// Starts over, at a press.
    void begin();
    void record(QPointF movement);
    /// The finger's mean movement per frame just now.
    QPointF speed() const;

private:
    struct Step {
        QPointF movement;
        qint64 time;
    };

    qint64 pressTime_ = 0;
    std::deque<Step> steps_;
};

} // namespace tavelin
