/*
 * Steps the main clip towards target_ once a frame and reports its arrival once. headFor() sets
 * the goal and arms arrivalPending_, and step() disarms it on arrival, so a clip at rest sends
 * nothing.
 */
#include "shell/containers/MainAnim.h"

#include "content/navigation/AppEvent.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "shell/containers/FrameStep.h"

namespace tavelin {

namespace {

struct Instance {
    Weak<MainAnim> clip;
};

} // namespace

MainAnim::MainAnim() {
    // Checked before the clip is registered, so ME() does not hand out one without its labels.
    if (currentLabels().size() < 2)
        throw TextMessage("The main clip needs two frame labels: home, and the internal pages");
    service<Instance>().clip = this;
    stop();
    homeFrame_ = currentLabels()[0].frame;
    internalFrame_ = currentLabels()[1].frame;
    addEventListener(Event::ENTER_FRAME, this, &MainAnim::step);
}

Ref<MainAnim> MainAnim::ME() {
    return service<Instance>().clip.lock();
}

void MainAnim::goInternalPage(bool instantMove) {
    headFor(internalFrame_);
    // step() follows at once so that the arrival is reported within this call and not on the next
    // frame.
    if (instantMove) {
        gotoAndStop(target_);
        step();
    }
}

void MainAnim::headFor(int frame) {
    target_ = frame;
    arrivalPending_ = true;
}

// The pending flag is cleared before the event goes out, so a listener may send the clip on again
// and have that arrival reported too.
void MainAnim::step() {
    stepTowards(*this, target_);
    // What the frame has just built may have sent the clip on: the sign-in panel does.
    if (currentFrame() == target_ && std::exchange(arrivalPending_, false))
        dispatchEvent(AppEvent({}, AppEvent::MAIN_ANIM_IS_READY));
}

} // namespace tavelin
