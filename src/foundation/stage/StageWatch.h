#pragma once

#include "foundation/stage/StageAnchors.h"
#include "foundation/stage/StageCovers.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Timer.h"

namespace tavelin {

/// The state of StageManager, `service<StageWatch>()`: decides when the screen is measured, and
/// passes the geometry on to the covers, the anchors and the listeners.
class StageWatch final : public Object {
public:
    /// Needs `stage` and `options`.
    void start();
    void pass(bool forced);

    Weak<Stage> stage;
    StageSetUpOptions options;
    bool forcesPasses = true;
    bool locked = false;
    StageGeometry geometry;
    StageCovers covers;
    StageAnchors anchors;

private:
    void tick();
    void added(Event& event);
    bool mayMeasure(bool forced) const;
    bool measure(bool forced);

    Timer ticker_;
    QSize lastScreen_;
    QSize measured_;
    QSize announced_;
    /// The drawing area has been seen to differ from the screen, although packaged as full screen.
    bool haveToCheckStageSize_ = false;
};

} // namespace tavelin
