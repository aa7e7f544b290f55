#pragma once

#include <memory>

namespace tavelin {

/// From the upright, portrait position. A device turned right shows an upright picture when the
/// stage is turned left, and the other way round.
enum class Orientation { Unknown, Upright, UpsideDown, TurnedLeft, TurnedRight };

constexpr bool isSideways(Orientation orientation) {
    return orientation == Orientation::TurnedLeft || orientation == Orientation::TurnedRight;
}

/// The stage's orientation that suits a device held so, and the reverse.
constexpr Orientation counterTurn(Orientation orientation) {
    if (!isSideways(orientation))
        return orientation;
    return orientation == Orientation::TurnedLeft ? Orientation::TurnedRight
                                                  : Orientation::TurnedLeft;
}

/// How the device is held and how the stage is turned on it: `service<ScreenOrientation>()`.
class ScreenOrientation {
public:
    virtual ~ScreenOrientation() = default;

    /// Unknown on a desktop.
    virtual Orientation device() const = 0;
    virtual Orientation stage() const = 0;
    /// The window system decides what comes of it; a desktop's turns nothing.
    virtual void setStage(Orientation orientation) = 0;

    static std::unique_ptr<ScreenOrientation> createDefault();
};

} // namespace tavelin
