#pragma once

#include "runtime/display/DisplayObject.h"

#include <QBrush>
#include <QPen>

namespace tavelin {

/// A rectangle of the art, its stroke inside its edge. Corners and stroke keep their size when code
/// stretches the rectangle or the clip that holds it.
class Panel : public DisplayObject {
public:
    struct Look {
        QSizeF size;
        double radius;
        QBrush fill;
        QPen stroke;
    };

    explicit Panel(Look look) : look_(std::move(look)) {}

protected:
    QRectF contentBounds() const override { return {{}, look_.size}; }
    QPainterPath contentOutline() const override;
    void paintContent(QPainter& painter) const override;

private:
    QSizeF stretch() const;
    /// The outline drawn `inset` further in, in the rectangle's own units.
    QPainterPath outline(double inset) const;

    Look look_;
};

} // namespace tavelin
