/*
 * Makes a clip by class name, gives it its record if it implements DisplayPageInterface, and moves
 * it one step per call of next() or prev(). Both ways depend on middleFrame_, which is worked out
 * once, in hold(). Callers drop() the old clip before they hold() a new one, since hold()
 * overwrites held_ without taking the old clip off.
 */
#include "shell/containers/ClipHolder.h"

#include "content/navigation/PageControllEvent.h"
#include "content/pages/DisplayPageInterface.h"
#include "foundation/display/Obj.h"
#include "shell/containers/FrameStep.h"

namespace tavelin {

bool ClipHolder::next() {
    return !held_ || stepTowards(*held_, std::max(middleFrame_, 1));
}

bool ClipHolder::prev() {
    return !held_ || stepTowards(*held_, middleFrame_ < totalFrames() ? totalFrames() : 1);
}

void ClipHolder::dispatchPageReadyEventOnceForPage() {
    if (held_ && !std::exchange(readySent_, true))
        held_->dispatchEvent(PageControllEvent(PageControllEvent::PAGE_ANIMATION_READY));
}

int ClipHolder::totalFrames() const {
    return held_ ? held_->totalFrames() : MovieClip::totalFrames();
}

void ClipHolder::gotoAndStop(int frame) {
    (held_ ? *held_ : *this).gotoAndStop(frame);
}

bool ClipHolder::hold(const QString& className) {
    const Class* found = Obj::generateClass(className);
    held_ = found ? found->create<MovieClip>() : nullptr;
    if (!held_)
        return false;

    // With 30 frames and the first label at 10, the clip plays in to 10 and out to 30; without
    // labels it plays in to 30 and out to 1. Zero marks a single frame without labels, which has
    // no animation of its own.
    if (const auto labels = held_->currentLabels(); !labels.empty())
        middleFrame_ = labels.front().frame;
    else
        middleFrame_ = totalFrames() > 1 ? totalFrames() : 0;
    readySent_ = false;
    addChild(held_);
    return true;
}

void ClipHolder::handOver(const PageData& pageData) {
    if (auto* receiver = dynamic_cast<DisplayPageInterface*>(held_.get()))
        receiver->setUp(pageData);
}

bool ClipHolder::drop() {
    // held_ is emptied first, so handlers that run during the removal find the container empty.
    const Ref<MovieClip> leaving = std::exchange(held_, nullptr);
    middleFrame_ = 0;
    Obj::remove(leaving);
    return bool(leaving);
}

} // namespace tavelin
