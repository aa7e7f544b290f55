#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <vector>

class QPainter;

namespace tavelin {

class DisplayObject;

/// The colour 0xRRGGBB with an opacity from 0 to 1.
QColor rgb(quint32 color, double alpha = 1);

/// The vector drawing of a shape or sprite. A brush may be a colour or a gradient. A fully
/// transparent fill still has bounds and takes the pointer. Clearing and drawing the same again
/// repaints nothing.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void fillRect(const QRectF& rect, const QBrush& brush);
    void fillRoundRect(const QRectF& rect, double radius, const QBrush& brush);
    void fillEllipse(const QRectF& rect, const QBrush& brush);
    void draw(const QPainterPath& path, const QBrush& brush, const QPen& pen = Qt::NoPen);

    QRectF bounds() const;
    QPainterPath outline() const;
    void paint(QPainter& painter) const;
    /// Whether the drawing differs from when this was last asked.
    bool settle();

private:
    struct Figure {
        QPainterPath path;
        QBrush brush;
        QPen pen;

        bool operator==(const Figure&) const = default;
    };

    DisplayObject& owner_;
    std::vector<Figure> figures_;
    std::vector<Figure> settled_;
};

} // namespace tavelin
