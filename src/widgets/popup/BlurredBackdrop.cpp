/*
 * Draws the stage at a tenth of its size, blurs that picture and stretches it over the screen, so
 * drawing and blurring touch about a hundredth of the pixels. The position set by one refresh is
 * what the next compares with to notice a move.
 */
#include "widgets/popup/BlurredBackdrop.h"

#include "foundation/display/Obj.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

namespace tavelin {

namespace {

constexpr double resolution = 0.1;
constexpr int callsPerPicture = 5;
constexpr double blurSize = 5;
constexpr int blurPasses = 2;
/// No sharp strip may show at the screen's edge.
constexpr double overlap = 1.01;

} // namespace

void BlurredBackdrop::refresh(DisplayObject& dialog) {
    if (!stage() || !StageManager::isSatUp())
        return;
    const QRectF screen = StageManager::stageVisibleArea();
    const QPointF corner = parent()->globalToLocal(screen.topLeft());
    if (calls_ == 0 || corner != position())
        capture(dialog, screen.size());
    // Counts 0, 1, 2, 3, 4 and 0 again; a picture is due at 0.
    calls_ = (calls_ + 1) % callsPerPicture;
    setPosition(corner);
    // Undoes the parent's scale as well: at a parent scale of 2 this gives 1.01 / 0.2, or 5.05.
    setScaleX(overlap / (resolution * Obj::getScale(parent())));
    setScaleY(1 / (resolution * Obj::getScale(parent(), false)));
}

void BlurredBackdrop::discard() {
    setImage({});
    calls_ = 0;
}

void BlurredBackdrop::capture(DisplayObject& dialog, QSizeF screen) {
    const auto pixels = [](double units) {
        // Rounds up, 375 units giving 38 pixels, and never to 0, which would make a null image.
        return std::max(1, toInt32(std::ceil(units * resolution)));
    };
    QImage picture(pixels(screen.width()), pixels(screen.height()), QImage::Format_RGB32);
    picture.fill(Qt::white);

    const QSizeF beyondStage = StageManager::stageDelta().size() / 2;
    // Hidden only while the stage is drawn, or the dialog would appear in its own backdrop.
    dialog.setVisible(false);
    Renderer::draw(*stage(), picture,
                   QTransform::fromScale(resolution, resolution)
                       .translate(beyondStage.width(), beyondStage.height()));
    dialog.setVisible(true);

    Filters::blur(picture, blurSize, blurSize, blurPasses);
    setImage(std::move(picture));
}

} // namespace tavelin
