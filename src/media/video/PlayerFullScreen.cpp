/*
 * Keeps a player view's full screen state and the stage's orientation in step with the device. A
 * timer compares the two orientations and switches the view, and the view's own events then update
 * the state and turn the stage. The cause of full screen decides whether turning the device
 * upright ends it.
 */
#include "media/video/PlayerFullScreen.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

constexpr qint64 checkPeriod = 500;

ScreenOrientation& screen() {
    return service<ScreenOrientation>();
}

} // namespace

void PlayerFullScreen::startWatchingDevice() {
    if (DevicePrefrence::isPortrait())
        check_.startRepeating(checkPeriod, {this, &PlayerFullScreen::checkOrientation});
}

void PlayerFullScreen::attach(Ref<MediaPlayerView> view) {
    view_ = std::move(view);
    view_->addEventListener(MediaPlayerView::FULLSCREEN_ENTER, this, &PlayerFullScreen::entered);
    view_->addEventListener(MediaPlayerView::FULLSCREEN_EXIT, this, &PlayerFullScreen::left);
}

void PlayerFullScreen::detach() {
    std::exchange(view_, nullptr)->removeEventListeners(this);
    turnBack();
}

// Example: the device goes from Upright to TurnedRight, so the check switches full screen on. If
// the user then leaves it by the control, device and stage disagree but neither has changed since,
// and the check returns early.
void PlayerFullScreen::checkOrientation() {
    const Orientation device = screen().device();
    const Orientation stage = screen().stage();
    // A disagreement that has lasted is the user's own choice, made with the player's control.
    const bool unchanged = device == lastDevice_ && stage == lastStage_;
    if (device == Orientation::Unknown || (unchanged && isSideways(device) != isSideways(stage)))
        return;

    (isSideways(device) ? lastSideways_ : lastUpright_) = device;
    try {
        if (view_)
            followDevice(device, stage);
    } catch (const Error& error) {
        Log::warning("!!!!! Something happend: " + error.text());
    }
    // The stage is read again because followDevice may have turned it.
    lastDevice_ = device;
    lastStage_ = screen().stage();
}

void PlayerFullScreen::followDevice(Orientation device, Orientation stage) {
    if (!isSideways(device)) {
        // Full screen chosen by hand stays when the device is upright.
        if (on_ && cause_ != Cause::Hand)
            view_->setFullScreen(false);
    } else if (!on_) {
        // Set before the call, so that entered() can tell this entry from one made by hand.
        cause_ = Cause::Turning;
        view_->setFullScreen(true);
    } else if (isSideways(stage)) {
        // Follows a device that goes from one sideways position straight to the other.
        screen().setStage(counterTurn(device));
    }
}

void PlayerFullScreen::entered() {
    if (std::exchange(on_, true) || !DevicePrefrence::isPortrait())
        return;
    // The iOS player turns itself.
    if (!DevicePrefrence::isIOS())
        screen().setStage(counterTurn(lastSideways_));
    if (cause_ != Cause::Turning)
        cause_ = Cause::Hand;
}

void PlayerFullScreen::left() {
    turnBack();
    // Were this turn a change to the next check, a device held sideways would undo it at once.
    lastStage_ = screen().stage();
}

// Without a turn of the device so far, lastUpright_ is still Upright.
void PlayerFullScreen::turnBack() {
    on_ = false;
    cause_ = Cause::None;
    if (DevicePrefrence::isPortrait())
        screen().setStage(lastUpright_);
}

} // namespace tavelin
