#pragma once

#include <QImage>
#include <QPainterPath>
#include <QTransform>

class QPainter;

namespace tavelin {

class DisplayObject;

/// Paints display objects, on the screen and into bitmaps alike.
class Renderer {
public:
    /// Draws `object` over what `image` holds; `matrix` leads from the object's units to pixels.
    /// The object's own pose is ignored, hidden or not, but its mask applies.
    static void draw(const DisplayObject& object, QImage& image, const QTransform& matrix = {});
    /// The same with a painter; what lies outside `area`, in the painter's units, may be skipped.
    static void paint(const DisplayObject& object, QPainter& painter, const QTransform& matrix,
                      const QRectF& area);

    /// The area that `object` and its children cover, in its own units.
    static QPainterPath outline(const DisplayObject& object);

private:
    struct Context {
        QTransform matrix;
        double alpha;
        QRectF area;
    };

    static void paintMasked(const DisplayObject& object, QPainter& painter, Context context);
    static void paintThroughLayer(const DisplayObject& object, QPainter& painter,
                                  const Context& context, const QTransform& maskMatrix);
    static void paintTree(const DisplayObject& object, QPainter& painter, const Context& context);
};

} // namespace tavelin
