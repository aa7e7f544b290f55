#pragma once

#include "runtime/core/EventLoop.h"

#include <cmath>

/// The constants of one step of scrolling, tuned at 30 frames a second and rescaled to our rate.
namespace tavelin::scrollTuning {

inline constexpr double r = EventLoop::frameRate / 30.0;

/// Speed factors: while gliding, beyond an edge, and below `minV`.
inline const double mu = std::pow(0.94, 1 / r);
inline const double mu2 = std::pow(0.4, r);
inline const double slowDownToStopMu = std::pow(0.8, 1 / r);
inline constexpr double minV = 4;

/// The smallest fling, and the speed below which the bars fade.
inline constexpr double minAvailableScroll = 20 / r;
inline constexpr double minScrollToLock = 20 / r;
inline constexpr double mouseWheelSpeed = 8 / r;
/// The spring adds the distance beyond the edge divided by this.
inline constexpr double floatBackSpeed_free = 10 * r;
inline constexpr double fadeInSpeed = 0.25 / r;
inline constexpr double fadeOutSpeed = 0.1 / r;
/// Only the movement of the last so many milliseconds makes a fling.
inline constexpr qint64 maxDelayToSave = 100;
inline constexpr double scrollEffectDelta = 100;
inline constexpr double minAreaToAutoScroll = 100;
inline constexpr double acceptableDelta = 1;

inline constexpr double stepMinSpeed = 5;
inline constexpr double stepVF = 10;
inline constexpr double stepVF2 = 10;
inline constexpr double stepVMu = 0.7;
inline constexpr double stepVMu2 = 0.9;

} // namespace tavelin::scrollTuning
