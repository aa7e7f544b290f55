#pragma once

#include <QRectF>

namespace tavelin {

/// The geometry of a list: where rows go, and which of them are worth having. An "edge" is the
/// place on the list's axis at which a line of rows starts, in the units of the scrolled content.
struct ListLayout {
    double along(QPointF point) const { return horizontal ? point.x() : point.y(); }
    double along(QSizeF size) const { return horizontal ? size.width() : size.height(); }
    /// `point`, moved along the axis to `value`.
    QPointF withAlong(QPointF point, double value) const;
    bool reverted() const { return horizontal ? revertedX : revertedY; }
    double direction() const { return reverted() ? -1 : 1; }
    /// The content's position when it is not scrolled.
    double restingPosition() const;
    /// From the content's origin, as wide as the area and `length` long in the rows' direction.
    QRectF span(double length) const;

    /// The position on the axis of a row that starts at `edge`.
    double rowAt(double edge, QSizeF size) const;
    /// Where the line after that row starts.
    double edgeAfter(double edge, QSizeF size) const;
    /// The position across the axis of the row in that column of `columns`.
    double across(int column, int columns, QSizeF size) const;

    // `content` is the content's position on the axis, in the list's units.

    /// Whether a row is close enough to the area to stay in the display.
    bool keeps(const QRectF& row, double content) const;
    /// Whether the place of the next row is within one area's length of showing.
    bool reaches(const QRectF& sensor, double content) const;
    /// A guess, before the row has a place, at whether it is worth filling.
    bool isProbablyNear(int index, double content) const;
    /// How far the content is pulled past its start.
    double pull(double content) const;

    QRectF area;
    bool horizontal;
    bool revertedX;
    bool revertedY;
    bool revertedByDrawing;
    int perLine;
    double gap;
    /// What a row that is not built yet is taken to need, with its gap.
    QSizeF pitch;
};

} // namespace tavelin
