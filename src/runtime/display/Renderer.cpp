/*
 * Paints a display tree through two methods that call each other: paintMasked applies an object's
 * mask, and paintTree paints the object's content and hands each child back to paintMasked. The
 * context carries matrix, opacity and the area worth painting down the tree. An upright
 * rectangular mask becomes a plain clip; any other is applied in an off-screen layer.
 */
#include "runtime/display/Renderer.h"

#include "runtime/display/DisplayObject.h"

#include <QPainter>

#include <algorithm>

namespace tavelin {

namespace {

constexpr auto smooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

// Compares the path point by point with one made by addRect. A rectangle built in another order
// fails, which only means the slower way through a layer.
bool isRectangle(const QPainterPath& path) {
    QPainterPath rectangle;
    rectangle.setFillRule(path.fillRule());
    rectangle.addRect(path.boundingRect());
    return path == rectangle;
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void Renderer::draw(const DisplayObject& object, QImage& image, const QTransform& matrix) {
    if (image.isNull())
        return;
    QPainter painter(&image);
    paint(object, painter, matrix, image.rect());
}

void Renderer::paint(const DisplayObject& object, QPainter& painter, const QTransform& matrix,
                     const QRectF& area) {
    // The tree sets transform and opacity outright rather than on top of the painter's own, so the
    // caller's state is put back afterwards.
    painter.save();
    painter.setRenderHints(smooth);
    paintMasked(object, painter, {matrix, 1, area});
    painter.restore();
}

QPainterPath Renderer::outline(const DisplayObject& object) {
    QPainterPath path = object.contentOutline();
    path.setFillRule(Qt::WindingFill);
    for (const Ref<DisplayObject>& child : object.childView())
        path.addPath(child->matrix().map(outline(*child)));
    return path;
}

void Renderer::paintMasked(const DisplayObject& object, QPainter& painter, Context context) {
    const DisplayObject* mask = object.mask().get();
    if (!mask) {
        paintTree(object, painter, context);
        return;
    }
    // Qt applies the left matrix first: from the mask's units to the object's, then to the
    // painter's.
    const QTransform maskMatrix = mask->matrixTo(&object) * context.matrix;
    const QRectF window = maskMatrix.mapRect(mask->localBounds());
    context.area &= window;
    if (context.area.isEmpty())
        return;

    const bool usesAlpha = object.cacheAsBitmap() && mask->cacheAsBitmap();
    // A turned rectangle is no longer upright, and a clip to `window` would show its whole
    // bounding box.
    if (usesAlpha || maskMatrix.isRotating() || !isRectangle(outline(*mask))) {
        paintThroughLayer(object, painter, context, maskMatrix);
        return;
    }
    painter.save();
    // The window is already in the painter's units, so no transform may act on the clip.
    painter.resetTransform();
    painter.setClipRect(window.toRect(), Qt::IntersectClip);
    paintTree(object, painter, context);
    painter.restore();
}

void Renderer::paintThroughLayer(const DisplayObject& object, QPainter& painter,
                                 const Context& context, const QTransform& maskMatrix) {
    const double density = painter.device()->devicePixelRatio();
    const QTransform toPixels = QTransform::fromScale(density, density);
    // Layers are made in device pixels and rounded outward. At density 2, an area at (10, 20) of
    // 30 x 40 becomes a 60 x 80 layer, and toLayer maps (10, 20) to (0, 0).
    const QRect pixels = toPixels.mapRect(context.area).toAlignedRect();
    const QTransform toLayer = toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    QImage stencil = transparentImage(pixels.size());
    QImage layer = transparentImage(pixels.size());
    // An image is null when its size is empty or memory runs out; the object is then left out.
    if (layer.isNull() || stencil.isNull())
        return;
    const DisplayObject& mask = *object.mask();
    // With both objects cached, the mask's painted alpha cuts softly. Otherwise its outline is
    // filled solid, whatever the opacity of its colours.
    if (object.cacheAsBitmap() && mask.cacheAsBitmap()) {
        draw(mask, stencil, maskMatrix * toLayer);
    } else {
        QPainter stencilPainter(&stencil);
        stencilPainter.setRenderHints(smooth);
        stencilPainter.fillPath((maskMatrix * toLayer).map(outline(mask)), Qt::black);
    }

    QPainter layerPainter(&layer);
    layerPainter.setRenderHints(smooth);
    // The inherited opacity is used up here. The layer is later drawn at 1, since applying 0.5
    // twice would give 0.25.
    paintTree(object, layerPainter, {context.matrix * toLayer, context.alpha, layer.rect()});
    layerPainter.resetTransform();
    layerPainter.setOpacity(1);
    // Keeps the layer's pixels in proportion to the stencil's alpha and clears those where the
    // stencil is empty.
    layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layerPainter.drawImage(0, 0, stencil);
    layerPainter.end();

    // Leads from layer pixels back to the painter's units, so that each layer pixel lands on one
    // device pixel.
    painter.setTransform(toLayer.inverted());
    painter.setOpacity(1);
    painter.drawImage(0, 0, layer);
}

void Renderer::paintTree(const DisplayObject& object, QPainter& painter, const Context& context) {
    // isNull needs both width and height to be zero, so a flat horizontal line is still painted.
    if (!object.contentBounds().isNull()) {
        painter.setTransform(context.matrix);
        painter.setOpacity(context.alpha);
        object.paintContent(painter);
    }
    for (const Ref<DisplayObject>& child : object.childView()) {
        if (!child->visible() || child->alpha() <= 0 || child->isMask())
            continue;
        const QTransform matrix = child->matrix() * context.matrix;
        // One more pixel, for the soft edge.
        const QRectF reach = matrix.mapRect(child->localBounds()).adjusted(-1, -1, 1, 1);
        // A child scaled to nothing has no inverse and covers no area, so it is skipped with its
        // subtree.
        if (matrix.isInvertible() && reach.intersects(context.area)) {
            // Opacities multiply down the tree: 0.5 inside 0.5 paints at 0.25.
            const double alpha = context.alpha * std::min(child->alpha(), 1.0);
            paintMasked(*child, painter, {matrix, alpha, context.area});
        }
    }
}

} // namespace tavelin
