#pragma once

#include "widgets/gestures/TouchData.h"

#include <vector>

namespace tavelin {

/// Follows the fingers and tells, frame by frame, how they pinch and pan.
class PinchTracker {
public:
    struct Gesture {
        QPointF centre;
        QPointF movement;
        double scaleFactor = 1;
        int fingers = 0;
    };

    void begin(int id, QPointF point) { touches_.push_back({id, point.x(), point.y()}); }
    void move(int id, QPointF point);
    void end(int id);
    void forget() { touches_.clear(); }
    int fingers() const { return int(touches_.size()); }

    /// What happened since the last call; empty without a finger. The frame in which a finger comes
    /// or goes neither scales nor pans.
    std::optional<Gesture> takeFrame();

private:
    /// In order of arrival.
    std::vector<TouchData> touches_;
    int lastTouches_ = 0;
    double lastWidth_ = 0;
    QPointF lastCenter_;
};

} // namespace tavelin
