/*
 * Covers the screen's top and bottom bars with sprites coloured like the content beside them, and
 * works out the geometry left for that content. `layOut` chooses by the screen's proportions and
 * settings; `draw` only records a cover's rectangle and height, and `tint` does the painting. So
 * `draw` has to come first, as `tint` skips a cover without a sprite. `refresh` repaints the
 * existing covers without a new layout.
 */
#include "foundation/stage/StageCovers.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "foundation/stage/StageManager.h"
#include "runtime/display/Renderer.h"

#include <cmath>

namespace tavelin {

namespace {

/// How far a cover reaches beyond the screen, and over the content.
constexpr double overhang = 10;
constexpr double overlap = 2;
constexpr double notch = StageCovers::iPhoneXJingleBarSize;
constexpr double homeIndicator = notch * 2 / 3;
// How much more the top cover takes than the bottom one: a notch of 90 would give 60 below and a
// margin of 30.
constexpr double notchMargin = notch - homeIndicator;
constexpr double statusBar = 40;

} // namespace

StageGeometry StageCovers::layOut(Stage& stage, const StageGeometry& screen) {
    const double width = screen.size.width();
    const double height = screen.size.height();
    // Strictly more than twice: 1000 by 2000 is not upright, 1000 by 2001 is.
    const bool upright = height > 2 * width;
    const bool sideways = width > 2 * height;
    // Only ever switched on here; a later layout with other proportions does not clear it.
    StageManager::settings()._isIphoneX |= upright || sideways;
    const bool hasStatusBar =
        StageManager::settings().DebugIPhoneX ||
        (screen.delta().height() > statusBar && !DevicePrefrence::isFullScreen());
    if (!upright && !sideways && !hasStatusBar) {
        Obj::remove(std::exchange(top_, {}).sprite);
        Obj::remove(std::exchange(bottom_, {}).sprite);
        return screen;
    }
    if (sideways || StageManager::settings().showJingleBarOnApp)
        return screen;

    const double top = screen.topLeft().y();
    const double coverWidth = width + 2 * overhang;
    // Relative to the sprite, which stands at the screen's top. With the status bar's 40, the
    // rectangle runs from -10 to 42, so it overlaps the content by 2 and leaves no gap.
    draw(top_,
         {-overhang, -overhang, coverWidth, (upright ? notch : statusBar) + overhang + overlap},
         top);
    if (!upright) {
        tint(stage, screen, statusBar);
        return StageGeometry::fit(screen.authored, {width, height - statusBar}, statusBar);
    }
    draw(bottom_, {-overhang, -overlap, coverWidth, homeIndicator + overhang},
         top + height - homeIndicator);
    tint(stage, screen, notchMargin);
    bringToFront(stage);
    // The content loses the height of both covers, and the margin passed on accounts for the top
    // one being taller.
    return StageGeometry::fit(screen.authored, {width, height - notch - homeIndicator},
                              notchMargin);
}

void StageCovers::refresh(const Stage& stage, const StageGeometry& geometry) {
    tint(stage, geometry, notchMargin);
}

void StageCovers::bringToFront(Stage& stage) {
    // From the top down, so that covers which already stand right are not shuffled and repainted.
    int above = 0;
    for (const Ref<Sprite>& cover : {bottom_.sprite, top_.sprite}) {
        if (!cover)
            continue;
        if (!cover->parent())
            stage.addChild(cover);
        // With ten children, the bottom cover goes to index 9 and the top one to 8. The count is
        // read after `addChild`, so a cover just added is included.
        stage.setChildIndex(cover, stage.numChildren() - ++above);
    }
}

quint32 StageCovers::colorOf(const Stage& stage, const QRectF& area) {
    // Painting straight into one pixel would sample pictures instead of averaging them.
    constexpr int side = 16;
    QImage grid(side, side, QImage::Format_RGB32);
    // Parts of the area where the stage draws nothing count as the stage's colour.
    grid.fill(stage.color());
    // An empty area would divide by zero below; in that case the plain stage colour is used.
    if (!area.isEmpty() && std::isfinite(area.right() + area.bottom())) {
        // The translation applies first, then the scale: in an area 320 wide, a point 160 from its
        // left edge lands at 8 of 16.
        Renderer::draw(stage, grid,
                       QTransform::fromScale(side / area.width(), side / area.height())
                           .translate(-area.x(), -area.y()));
    }
    const QRgb color =
        grid.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
    // Very dark colours are lifted by 0x22 per channel, so 0x101010 becomes 0x323232. Channels are
    // below 0x33 here, so the sum stays under 0x55 and cannot carry into the next channel.
    const bool veryDark = std::max({qRed(color), qGreen(color), qBlue(color)}) < 0x33;
    return (color & 0xFFFFFF) + (veryDark ? 0x222222 : 0);
}

void StageCovers::draw(Cover& cover, const QRectF& rect, double y) {
    if (!cover.sprite)
        cover.sprite = make<Sprite>();
    cover.rect = rect;
    cover.sprite->setY(y);
}

void StageCovers::tint(const Stage& stage, const StageGeometry& geometry, double topStrip) {
    const auto fill = [&](const Cover& cover, double y, double height) {
        if (!cover.sprite)
            return;
        // Cleared first: the strip lies partly under the cover, which must not see itself.
        Graphics& graphics = cover.sprite->graphics();
        graphics.clear();
        graphics.fillRect(cover.rect, rgb(colorOf(stage, {geometry.topLeft().x(), y,
                                                          geometry.size.width(), height})));
    };
    const double top = geometry.topLeft().y();
    // Samples the band one strip height down: a strip of 40 looks at 40 to 80 below the top.
    fill(top_, top + topStrip, topStrip);
    // Samples the band directly above the bottom cover, as tall as the home indicator.
    fill(bottom_, top + geometry.size.height() - 2 * homeIndicator, homeIndicator);
}

} // namespace tavelin
