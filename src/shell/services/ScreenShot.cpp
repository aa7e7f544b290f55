/*
 * Draws a rectangle of the stage into a new image, writes it to a file as JPEG and returns it. A
 * failed save is only logged, so callers get the image either way.
 */
#include "shell/services/ScreenShot.h"

#include "foundation/files/FileManager.h"
#include "foundation/images/BitmapEffects.h"
#include "runtime/core/Log.h"
#include "runtime/display/Renderer.h"

namespace tavelin {

QImage ScreenShot::shot(const Stage& stage, const QRectF& captureRectangle, int outputWidth,
                        int outputHeight, const File& storeTarget) {
    constexpr int quality = 70;
    QImage image(outputWidth, outputHeight, QImage::Format_RGB32);
    image.fill(stage.color());
    // The shift applies before the scale. With a rectangle at x 100, 500 wide, and an output of
    // 1000, stage x 100 lands on 0 and 600 on 1000.
    Renderer::draw(stage, image,
                   QTransform::fromScale(outputWidth / captureRectangle.width(),
                                         outputHeight / captureRectangle.height())
                       .translate(-captureRectangle.x(), -captureRectangle.y()));
    const QString failure =
        FileManager::saveFile(storeTarget, BitmapEffects::createJPG(image, quality));
    if (!failure.isEmpty())
        Log::warning(failure);
    return image;
}

} // namespace tavelin
