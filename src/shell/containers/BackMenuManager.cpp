/*
 * Works out its goal afresh on every frame, so a change of the history or of minHistoryRequired
 * takes effect without a call.
 */
#include "shell/containers/BackMenuManager.h"

#include "content/navigation/History.h"
#include "shell/containers/FrameStep.h"

namespace tavelin {

BackMenuManager::BackMenuManager() {
    // Starts at the goal instead of playing there. With the default of 1, a history of 2 entries
    // starts open.
    gotoAndStop(targetFrame());
    addEventListener(Event::ENTER_FRAME, this, [this] { stepTowards(*this, targetFrame()); });
}

int BackMenuManager::targetFrame() const {
    return History::length() > minHistoryRequired ? totalFrames() : 1;
}

} // namespace tavelin
