#pragma once

#include "foundation/stage/StageManagerEvent.h"
#include "runtime/display/Stage.h"

namespace tavelin {

struct StageSetUpOptions {
    /// When both are given, the geometry follows them instead of the screen.
    double debugWidth = 0;
    double debugHeight = 0;
    bool listenToStageRotation = false;
    /// Refused with a TextMessage.
    bool activateResolutionControll = false;
    Weak<DisplayObject> root;
};

/// -1 is the left or top edge and 1 the right or bottom edge; any other value leaves the axis
/// alone.
struct AnchorOptions {
    int xPosition = 0;
    int yPosition = 0;
    /// Scale with the stage.
    bool resizeByX = false;
    bool resizeByY = false;
};

/// Measures the screen against the authored stage, keeps named elements at its edges and, on iOS,
/// covers the system's areas. Rectangles are in authored units. Measuring and anchoring raise a
/// TextMessage before `setUp`.
class StageManager {
public:
    struct Settings {
        /// Treat any platform as iOS, and force the status-bar cover.
        bool DebugIPhoneX = false;
        /// Draw no covers and reserve no margin.
        bool showJingleBarOnApp = false;
        /// Set, and never cleared, once an iOS screen is more than twice as long as wide.
        bool _isIphoneX = false;
    };
    static Settings& settings();
    /// Sends StageManagerEvent.
    static StageEventDispatcher& eventDispatcher();

    /// Measures at once, so the first STAGE_RESIZED comes before this returns, and then
    /// periodically.
    static void setUp(const Ref<Stage>& yourStage, const StageSetUpOptions& options = {});
    static bool isSatUp() { return bool(myStage()); }
    static Ref<Stage> myStage();
    static Ref<DisplayObject> myRoot();

    /// One pass; unless `testTheStageSizeTo` forces it, it measures only when the screen has
    /// changed.
    static void controllStageSizes(bool testTheStageSizeTo = false);
    /// True stops the periodic pass from being forced; false resumes that.
    static void StopControllStageSize(bool status = true);
    /// Has no effect: rotation is followed by the periodic pass, not on every frame.
    static void deactiveRotationListening() {}

    /// The logical stage: (0, top margin, width, height).
    static QRectF stageRect();
    /// The screen, moved down by the top margin.
    static QRectF stageVisibleArea();
    /// The authored stage.
    static QRectF stageOldRect();
    /// (0, half the top margin) and the size by which the screen exceeds the authored stage.
    static QRectF stageDelta();
    static double stageScaleFactor();
    static bool isIphoneX() { return settings()._isIphoneX; }
    static double iPhoneXExtra();
    /// The average colour 0xRRGGBB of an area, lightened when it is very dark.
    static quint32 getColorOfPartOfStage(double x, double y, double w, double h);

    /// Keeps every container of that name at its authored distance from an edge of the screen:
    /// those on the stage now, and each clip that is itself added to it later.
    static void add(const QString& itemName, const AnchorOptions& options = {});
    /// Defers the search of the stage that `add` makes until `unLock`.
    static void lock();
    static void unLock();
};

} // namespace tavelin
