/*
 * Draws display objects into bitmaps that take their place on screen, with `captureArea` doing the
 * drawing for the other captures. For tall text, `captureBigTextFields` cuts the object's place
 * into strips, adds them to the container and hides the object. `deleteCapturedBigText` undoes
 * this and finds the strips by a prefix made from the object's name, so that name must stay the
 * same while strips are up.
 */
#include "content/text/CaptueBitmap.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Renderer.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

constexpr double highestStripInPixels = 4000;

QString stripPrefix(const DisplayObject& object) {
    return "addedImage_havetoremove_" + object.name();
}

} // namespace

Ref<Bitmap> CaptueBitmap::captureBigTextFields(DisplayObject& CapturableArea, double resolution) {
    const Ref<DisplayObjectContainer> container = CapturableArea.parent();
    const Ref<DisplayObject> mask = container->mask();
    // A mask that is lifted would be painted.
    const bool maskWasVisible = mask && mask->visible();
    if (mask)
        mask->setVisible(false);
    container->setMask(nullptr);
    // Also shows the object again, which a former capture has hidden and which must be visible to
    // be drawn.
    deleteCapturedBigText(CapturableArea);

    const QRectF area(CapturableArea.position(), CapturableArea.boundsInParent().size());
    const double limit = highestStripInPixels / resolution;
    std::vector<Ref<Bitmap>> strips;
    // The first turn runs even at height 0, so `strips.back()` has an element. At resolution 2 the
    // limit is 2000 units, and a height of 4500 gives strips of 2000, 2000 and 500.
    for (double done = 0; strips.empty() || done < area.height();) {
        const double height = std::max(1.0, std::ceil(std::min(area.height() - done, limit)));
        strips.push_back(
            captureArea(*container, {area.x(), area.y() + done, area.width(), height}, resolution));
        strips.back()->setName(stripPrefix(CapturableArea) + QString::number(strips.size()));
        done += height;
    }

    container->setMask(mask);
    if (maskWasVisible)
        mask->setVisible(true);
    CapturableArea.setVisible(false);
    // Added after the last capture, since `captureArea` draws the whole container, strips
    // included.
    for (const Ref<Bitmap>& strip : strips)
        container->addChild(strip);
    return strips.back();
}

void CaptueBitmap::deleteCapturedBigText(DisplayObject& displayedObject) {
    const Ref<DisplayObjectContainer> container = displayedObject.parent();
    // A copy, so that removing children does not disturb the walk.
    const std::vector<Ref<DisplayObject>> children = container->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (child->as<Bitmap>() && (*child)->name().contains(stripPrefix(displayedObject)))
            container->removeChild(*child);
    }
    displayedObject.setVisible(true);
}

Ref<Bitmap> CaptueBitmap::captureArea(const DisplayObject& source, const QRectF& area,
                                      double resolution, QColor background) {
    // At least one pixel, because a `QImage` without width or height is null. 10.2 units at
    // resolution 2 give 21 pixels.
    const auto pixels = [&](double units) {
        return std::max(1, toInt32(std::ceil(units * resolution)));
    };
    QImage image(pixels(area.width()), pixels(area.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    // Points are moved first and scaled second, which brings the area's top left to pixel 0, 0.
    Renderer::draw(source, image,
                   QTransform::fromScale(resolution, resolution).translate(-area.x(), -area.y()));

    auto picture = make<Bitmap>(std::move(image));
    picture->setScale(1 / resolution);
    picture->setPosition(area.topLeft());
    return picture;
}

Ref<Bitmap> CaptueBitmap::capture(const DisplayObject& target, double resolution) {
    return captureArea(target, {{}, target.boundsInParent().size()}, resolution);
}

Ref<Bitmap> CaptueBitmap::capture2(const DisplayObject& target, double resolution) {
    const QRectF bounds = target.boundsInParent();
    // Takes the position off the bounds: an object at x 30 whose bounds start at 25 is drawn from
    // -5 on.
    Ref<Bitmap> picture =
        captureArea(target, bounds.translated(-target.position()), resolution, Qt::black);
    picture->setPosition(bounds.topLeft());
    return picture;
}

Ref<Bitmap> CaptueBitmap::capture3(const DisplayObject& target, double resolution,
                                   double moreWidth) {
    Ref<Bitmap> picture =
        captureArea(target, target.localBounds().adjusted(0, 0, moreWidth, moreWidth), resolution);
    picture->setPosition({});
    return picture;
}

} // namespace tavelin
