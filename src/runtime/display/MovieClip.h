#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

#include <map>

namespace tavelin {

/// A designer-drawn clip with frames, counted from 1.
///
/// The base constructor builds frame 1 of the clip's symbol, so a subclass finds its children in
/// its own constructor. A clip made by `make<T>` takes the symbol named like `T`, and is empty when
/// there is none. A child exists only on the frames that place it, and is built anew at each
/// return. A clip stands still until it is told to play, unless its symbol says otherwise.
class MovieClip : public Sprite {
public:
    MovieClip();

    /// Makes a clip of the timeline's class that shows the timeline.
    static Ref<MovieClip> instantiate(const Timeline& timeline);
    /// The clip's symbol, when it has one.
    const Class* objectClass() const override;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_ ? timeline_->frameCount : 1; }
    /// In order of frame.
    std::span<const FrameLabel> currentLabels() const;

    /// One frame a tick, starting over after the last.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    /// A frame beyond either end counts as that end.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// Raises a RuntimeError for a label that the clip lacks.
    void gotoAndStop(const QString& label);
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    /// Runs `script` each time the clip arrives on `frame`, however it gets there.
    void addFrameScript(int frame, Callback<> script) { scripts_[frame] = std::move(script); }

private:
    struct Slot {
        bool placed = false;
        Weak<DisplayObject> child;
    };

    void advance();
    void moveTo(int frame);
    void arrange();
    void place(std::size_t layer);
    int depthFor(std::size_t layer) const;

    const Timeline* timeline_;
    std::vector<Slot> slots_;
    std::map<int, Callback<>> scripts_;
    int frame_ = 1;
    bool playing_ = false;
};

} // namespace tavelin
