#pragma once

#include <QRectF>

namespace tavelin {

/// The logical stage: the screen in authored units, when the authored stage is scaled uniformly to
/// fit it and centred.
struct StageGeometry {
    /// `screen` may be in any unit and must not be empty.
    static StageGeometry fit(QSizeF authored, QSizeF screen, double topMargin = 0);

    QSizeF delta() const { return size - authored; }
    /// Where the screen begins when no margin is reserved.
    QPointF topLeft() const { return {-delta().width() / 2, -delta().height() / 2}; }

    QRectF stageRect() const { return {{0, topMargin}, size}; }
    QRectF visibleArea() const { return {topLeft() + QPointF(0, topMargin), size}; }
    QRectF stageDelta() const { return {{0, topMargin / 2}, delta()}; }

    QSizeF authored{0, 0};
    /// In whole units.
    QSizeF size{0, 0};
    /// Screen units for one authored unit.
    double scale = 0;
    double topMargin = 0;
};

} // namespace tavelin
