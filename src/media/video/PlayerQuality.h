#pragma once

#include "media/video/BandwidthTester.h"
#include "runtime/device/VideoExtensions.h"

#include <QStringList>

namespace tavelin {

/// Gives one player view its address out of a list of qualities, best first, and keeps the viewer's
/// place over each change. A quality beyond the list takes the last address. Dropping it ends the
/// measurements.
class PlayerQuality final : public Object {
public:
    /// `videoURL` holds the list, separated by "|". `position` is the first to be measured.
    PlayerQuality(Ref<MediaPlayerView> view, const QString& videoURL, int position);

    /// With `measure` and several addresses, the view stays empty until the speed is known.
    void start(bool measure);
    /// 0 goes by the speed; from 1 on, that address of the list.
    void choose(int degree);
    int position() const { return position_; }

private:
    void measure();
    void measured();
    void load(int position);
    void viewIsReady();
    int withinList(int position) const;

    Ref<MediaPlayerView> view_;
    QStringList addresses_;
    int position_;
    bool loaded_ = false;
    double resumeAt_ = 0;
    Ref<BandwidthTester> tester_;
    Timer nextMeasurement_;
    Timer seekAfterReady_;
};

} // namespace tavelin
