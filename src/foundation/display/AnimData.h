#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

/// Fades and timeline stepping, one step on each frame from the next one on. Neither keeps its
/// target alive.
class AnimData {
public:
    using AfterFade = Callback<const Ref<DisplayObject>&>;

    struct Settings {
        /// The alpha step of a fade that names none.
        double alphaV = 0.05;
    };
    static Settings& settings();

    /// `fadeTime` is the alpha step, whatever its sign. A fade is dropped, without its call-back,
    /// when another fade of its target starts or the target leaves the stage.
    static void fadeIn(const Ref<DisplayObject>& Target, AfterFade afterFunc = {},
                       double fadeTime = 0);
    static void fadeOut(const Ref<DisplayObject>& Target, AfterFade afterFunc = {},
                        double fadeTime = 0);
    /// Drops the target's fade where it stands.
    static void deleteDataAbout(const Ref<DisplayObject>& Target);
    static void cancel(const Ref<DisplayObject>& Target) { deleteDataAbout(Target); }
    static void cansel(const Ref<DisplayObject>& Target) { deleteDataAbout(Target); }

    /// To the first or the last frame, on the stage or not. Each takes over from the other.
    static void rewind(const Ref<MovieClip>& target);
    static void forward(const Ref<MovieClip>& target);
    /// Ends either where it stands.
    static void stopStepping(const Ref<MovieClip>& target);
};

} // namespace tavelin
