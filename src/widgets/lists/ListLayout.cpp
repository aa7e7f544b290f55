/*
 * Computes where rows go and which are near enough to matter, for lists along either axis and in
 * either direction. RowStore::restack chains rowAt and edgeAfter, which flip their sign or
 * subtract the row's size for reverted lists, so one loop serves both ways.
 */
#include "widgets/lists/ListLayout.h"

namespace tavelin {

QPointF ListLayout::withAlong(QPointF point, double value) const {
    return horizontal ? QPointF(value, point.y()) : QPointF(point.x(), value);
}

double ListLayout::restingPosition() const {
    return along(reverted() ? area.bottomRight() : area.topLeft());
}

QRectF ListLayout::span(double length) const {
    const QPointF corner = withAlong({area.width(), area.height()}, length);
    // Normalizing keeps the size positive: 300 wide and 200 long with revertedY covers y from -200
    // to 0.
    return QRectF(0, 0, revertedX ? -corner.x() : corner.x(), revertedY ? -corner.y() : corner.y())
        .normalized();
}

double ListLayout::rowAt(double edge, QSizeF size) const {
    // A reverted row ends at its edge: from edge 0, with size 50 and gap 10, it sits at -50 and
    // the next edge is -60.
    return reverted() ? edge - along(size) : edge;
}

double ListLayout::edgeAfter(double edge, QSizeF size) const {
    return edge + (along(size) + gap) * direction();
}

double ListLayout::across(int column, int columns, QSizeF size) const {
    const double breadth = along(size.transposed());
    // Two columns of 100 in a breadth of 320 leave spaces of 40, so they start at 40 and 180, or
    // at -140 and -280 when reverted.
    const double spacing = (along(area.size().transposed()) - breadth * columns) / (columns + 1);
    const double position = spacing * (1 + column) + breadth * column;
    return (horizontal ? revertedY : revertedX) ? -position - breadth : position;
}

bool ListLayout::keeps(const QRectF& row, double content) const {
    const double length = along(area.size());
    const double size = along(row.size());
    const double start = along(row.topLeft()) + content;
    const double end = start + size;
    if (horizontal) {
        const double areaStart = revertedX && revertedByDrawing ? -length : 0;
        return end >= areaStart - 3 * size && start < areaStart + length + 3 * size;
    }
    // With a length of 800 a row is kept while its end is at least -800 and its start is below
    // 1600.
    if (!revertedY)
        return end >= -length && start < 2 * length;
    return revertedByDrawing ? start < 0 && end > -2 * length : start < length && end > 0;
}

bool ListLayout::reaches(const QRectF& sensor, double content) const {
    const double length = along(area.size());
    if (reverted())
        return content + along(sensor.bottomRight()) + length > along(area.topLeft());
    return content + along(sensor.topLeft()) - length < along(area.bottomRight());
}

bool ListLayout::isProbablyNear(int index, double content) const {
    if (horizontal || revertedY)
        return true;
    const int line = index / perLine;
    const double top = content + line * pitch.height();
    return top < area.bottom() + 2 * area.height() &&
           top + pitch.height() > area.top() - 2 * area.height();
}

double ListLayout::pull(double content) const {
    // Content at 270 in a width of 300 is a pull of 30.
    if (horizontal && revertedX && !revertedByDrawing)
        return area.width() - content;
    return content * direction();
}

} // namespace tavelin
