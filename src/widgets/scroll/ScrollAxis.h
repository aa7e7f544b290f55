#pragma once

namespace tavelin {

/// The motion of scrolled content along one axis, in the units of the target's parent. Speeds are
/// per step and positive towards the right or the bottom.
struct ScrollAxis {
    double viewEnd() const { return viewStart + viewLength; }
    double contentStart() const { return reverted ? position - length : position; }
    double contentEnd() const { return contentStart() + length; }
    /// Where `position` is before any scrolling.
    double startPosition() const { return reverted ? viewEnd() : viewStart; }
    bool overflows() const { return length > viewLength; }
    /// The content is shorter than the viewport, or covers it.
    bool isInRange() const;
    /// How far the content is scrolled, from 0 to 1; not a number when it cannot move.
    double progress() const;

    /// Changes the speed for one step without a finger: inertia, auto scroll, spring and snapping.
    void glide();
    /// Adds the speed of a finger that has just let go, when that is a fling.
    void fling(double fingerSpeed);

    double viewStart = 0;
    double viewLength = 0;
    /// The content's start edge; on a reverted axis its end edge.
    double position = 0;
    double length = 0;
    /// From `position` to the target's own coordinate.
    double offset = 0;
    /// The length is measured anew on every frame.
    bool free = false;
    bool reverted = false;
    bool open = false;
    /// The content comes to rest on multiples of this; 0 for anywhere.
    double stepSize = 0;

    double speed = 0;
    double autoScrollSpeed = 0;
    bool snapping = false;
    double snapSpeed = 0;

private:
    void spring();
    void snap();
};

} // namespace tavelin
