/*
 * Shows a timeline by keeping one slot per layer in step with the current frame. Ticks and jumps
 * both go through moveTo, which sets the frame, has arrange remove, place and pose the children,
 * and then runs the frame's script. Constructors and scripts called on the way may move the same
 * clip again, so state is updated before such calls and read afresh after them.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Errors.h"

#include <QScopeGuard>

#include <algorithm>

namespace tavelin {

namespace {

/// Set from `instantiate` until the constructor of the next clip takes it.
const Timeline* expectedTimeline = nullptr;

// The timeline moves before the clip's own listeners see the frame.
constexpr int timelinePriority = 1000;

} // namespace

// Takes the pending timeline and clears it at once, because clips built as children in arrange
// would otherwise take it too.
MovieClip::MovieClip() : timeline_(std::exchange(expectedTimeline, nullptr)) {
    if (!timeline_ && madeType())
        timeline_ = ArtLibrary::symbolNamedLike(*madeType());
    if (!timeline_)
        return;
    slots_.resize(timeline_->layers.size());
    setMouseEnabled(timeline_->takesPointer);
    setMouseChildren(timeline_->takesPointer);
    arrange();
    if (timeline_->plays)
        play();
}

Ref<MovieClip> MovieClip::instantiate(const Timeline& timeline) {
    const Class* code = timeline.findCode();
    expectedTimeline = &timeline;
    // Needed when no clip constructor ran, or creation threw: the next unrelated clip would pick
    // up this timeline.
    const auto forget = qScopeGuard([] { expectedTimeline = nullptr; });
    Ref<MovieClip> clip = code ? code->create<MovieClip>() : make<MovieClip>();
    if (!clip) {
        throw RuntimeError(
            QStringLiteral("%1: the class %2 is no clip").arg(timeline.origin, timeline.className));
    }
    return clip;
}

const Class* MovieClip::objectClass() const {
    return timeline_ ? &timeline_->symbolClass : Sprite::objectClass();
}

std::span<const FrameLabel> MovieClip::currentLabels() const {
    return timeline_ ? std::span(timeline_->labels) : std::span<const FrameLabel>();
}

void MovieClip::play() {
    playing_ = true;
    addEventListener(Event::ENTER_FRAME, this, &MovieClip::advance, timelinePriority);
}

void MovieClip::stop() {
    if (std::exchange(playing_, false))
        removeEventListener(Event::ENTER_FRAME, this, &MovieClip::advance);
}

void MovieClip::gotoAndStop(int frame) {
    // Stopping comes before the move, so a script on the new frame that calls play() has the last
    // word.
    stop();
    moveTo(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    moveTo(frame);
}

void MovieClip::gotoAndStop(const QString& label) {
    for (const FrameLabel& each : currentLabels()) {
        if (each.name == label)
            return gotoAndStop(each.frame);
    }
    throw RuntimeError(QStringLiteral("%1 has no frame labelled %2").arg(name(), label));
}

void MovieClip::advance() {
    // Of 10 frames, 9 leads to 10 and 10 leads back to 1.
    moveTo(frame_ % totalFrames() + 1);
}

void MovieClip::moveTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // A clip without a timeline has only frame 1 and so always returns here; arrange reads the
    // timeline unchecked.
    if (std::exchange(frame_, frame) == frame)
        return;
    // Keeps the clip alive if a listener or script drops the last other reference to it.
    const Ref<MovieClip> self = this;
    arrange();
    // If arrange led to another frame, the inner move has already dealt with that frame's script,
    // and this one is out of date.
    if (const auto script = scripts_.find(frame); script != scripts_.end() && frame_ == frame)
        script->second();
}

void MovieClip::arrange() {
    // A child's constructor or notices may move this clip on, so the frame is read at every step.
    const std::vector<Layer>& layers = timeline_->layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!slots_[i].placed || layers[i].isOn(frame_))
            continue;
        // The slot is emptied before the removal, so a nested move finds it free. A child that was
        // given another parent is left alone there.
        const Ref<DisplayObject> child = std::exchange(slots_[i], {}).child.lock();
        if (child && child->parent() == this)
            removeChild(child);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!slots_[i].placed && layers[i].isOn(frame_))
            place(i);
        if (const Ref<DisplayObject> child = slots_[i].child.lock()) {
            for (const Track& track : layers[i].tracks)
                child->set(track.property, track.valueAt(frame_));
        }
    }
    // Masks come last because a mask layer may lie on either side of the layer it cuts, and both
    // children must exist.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].maskLayer && slots_[i].child)
            slots_[i].child->setMask(slots_[*layers[i].maskLayer].child.lock());
    }
}

void MovieClip::place(std::size_t layer) {
    const Layer& source = timeline_->layers[layer];
    // Set before the child is built, so that a nested arrange does not place the layer a second
    // time.
    slots_[layer].placed = true;
    const Ref<DisplayObject> child =
        bearChild(source.create, depthFor(layer), source.name, source.poseAt(frame_));
    // While the child was being built, a nested move may have taken the layer off the frame or
    // filled the slot with a newer child. In both cases this child is surplus and is removed.
    if (slots_[layer].placed && !slots_[layer].child)
        slots_[layer].child = child;
    else if (child->parent() == this)
        removeChild(child);
}

int MovieClip::depthFor(std::size_t layer) const {
    // Looks for the nearest lower layer whose child is still here and goes right above it: if that
    // child has index 4, the result is 5. With none, the child goes to the bottom.
    while (layer-- > 0) {
        const Ref<DisplayObject> below = slots_[layer].child.lock();
        if (below && below->parent() == this)
            return getChildIndex(below) + 1;
    }
    return 0;
}

} // namespace tavelin
