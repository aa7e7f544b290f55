#pragma once

#include "runtime/core/Timer.h"
#include "runtime/device/ScreenOrientation.h"
#include "runtime/device/VideoExtensions.h"

namespace tavelin {

/// Knows whether a player view fills the screen. In a portrait application it also takes the view
/// there and back as the device is turned, and turns the stage along.
class PlayerFullScreen final : public Object {
public:
    bool isOn() const { return on_; }

    void startWatchingDevice();
    void stopWatchingDevice() { check_.stop(); }

    void attach(Ref<MediaPlayerView> view);
    /// Leaves the stage as it is after full screen.
    void detach();

private:
    enum class Cause { None, Turning, Hand };

    void checkOrientation();
    void followDevice(Orientation device, Orientation stage);
    void entered();
    void left();
    void turnBack();

    Ref<MediaPlayerView> view_;
    Timer check_;
    bool on_ = false;
    Cause cause_ = Cause::None;
    Orientation lastDevice_ = Orientation::Unknown;
    Orientation lastStage_ = Orientation::Unknown;
    Orientation lastUpright_ = Orientation::Upright;
    Orientation lastSideways_ = Orientation::TurnedRight;
};

} // namespace tavelin
