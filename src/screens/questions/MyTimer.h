#pragma once

#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

class TextField;

/// A label that counts seconds until it is stopped or leaves the stage. A countdown ends at zero,
/// and nothing follows from that.
class MyTimer final : public MovieClip {
public:
    MyTimer();

    /// With -1 it goes on from its present time.
    void startTimer(qint64 startFromSecond = -1, bool revertTime = false);
    void stopTimer() { tick_.stop(); }
    quint32 time() const { return seconds_; }

private:
    void showTime(qint64 seconds);

    Ref<TextField> label_;
    quint32 seconds_ = 0;
    Timer tick_;
};

} // namespace tavelin
