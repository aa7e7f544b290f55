#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

struct PageData;

/// What the page container and the menu container share: one clip, made by class name, that may
/// bring its own animation.
///
/// A clip with a label plays in up to its first label and out from there to its end. One without,
/// or with that label on its last frame, plays in to its last frame and out back to its first.
class ClipHolder : public MovieClip {
public:
    /// Empty when none is held.
    const Ref<MovieClip>& held() const { return held_; }
    bool hadSelfAnim() const { return middleFrame_ != 0; }

    /// One step of the clip's way in, or out. True at the end of the way, and when none is held.
    bool next();
    bool prev();
    void dispatchPageReadyEventOnceForPage();

    /// Of the held clip; of the container itself while it is empty.
    int totalFrames() const;
    void gotoAndStop(int frame);

protected:
    ClipHolder() = default;

    /// Makes the clip and adds it; false when `className` names no clip class.
    bool hold(const QString& className);
    /// Gives the held clip its record, when it takes one.
    void handOver(const PageData& pageData);
    /// False when there was nothing to take off.
    bool drop();

private:
    Ref<MovieClip> held_;
    int middleFrame_ = 0;
    bool readySent_ = false;
};

} // namespace tavelin
