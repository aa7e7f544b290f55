#pragma once

#include "foundation/stage/StageGeometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace tavelin {

/// The opaque strips that hide the status bar of an iOS screen, or the notch and the home indicator
/// of a tall one, tinted like the content next to them.
class StageCovers {
public:
    static constexpr double iPhoneXJingleBarSize = 65;

    /// Draws or removes the covers that `screen` needs, and gives the geometry of what they leave.
    StageGeometry layOut(Stage& stage, const StageGeometry& screen);
    void refresh(const Stage& stage, const StageGeometry& geometry);
    /// This is also how a status-bar cover first joins the stage.
    void bringToFront(Stage& stage);

    static quint32 colorOf(const Stage& stage, const QRectF& area);

private:
    struct Cover {
        Ref<Sprite> sprite;
        QRectF rect;
    };

    static void draw(Cover& cover, const QRectF& rect, double y);
    void tint(const Stage& stage, const StageGeometry& geometry, double topStrip);

    Cover top_;
    Cover bottom_;
};

} // namespace tavelin
