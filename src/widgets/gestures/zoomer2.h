#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/DisplayObject.h"

namespace tavelin {

struct ZoomOptions {
    /// On every frame in which a finger works on the object.
    Callback<> onZoomed;
    /// Whenever a finger lifts and fewer than two remain.
    Callback<> onZoomEnds;
    bool moveOnlyWithTwoFinger = false;
    /// By default the shared `maxZoom`.
    std::optional<double> MaxZoom;
};

/// Pinch zoom and pan for display objects. An object stays registered until it leaves the stage.
class zoomer2 {
public:
    /// Both bubble on the stage.
    static constexpr EventType EVENT_ZOOM_STARTS = "zoomStarted";
    static constexpr EventType EVENT_ZOOM_STOPED = "zoomingStoped";

    struct Settings {
        double maxZoom = 3;
        double minZoom = 1;
    };
    static Settings& settings();

    /// The object, as large as `monitorRectangle` (in its parent's units) at scale 1, always covers
    /// that rectangle. Does nothing on a device without touch.
    static void zoomAct(const Ref<DisplayObject>& target, const QRectF& monitorRectangle,
                        const ZoomOptions& options = {});
    static void resetZoom(const Ref<DisplayObject>& target);
    static void LockTarget(const Ref<DisplayObject>& target);
    static void unLockTarget(const Ref<DisplayObject>& target);
    /// Switches panning on that axis, and scaling while an axis is off, for all objects.
    static void deactiveXMoving(bool activation = false, bool alowScale = false);
    static void deactiveYMoving(bool activation = false, bool alowScale = false);
    static bool isSupport();
    /// Forgets the object and every finger.
    static void unLoaded(const Ref<DisplayObject>& target);
    /// One frame's work; the stage's tick calls it.
    static void anim();
};

} // namespace tavelin
