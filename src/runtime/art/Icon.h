#pragma once

#include "runtime/display/DisplayObject.h"

#include <QColor>

namespace tavelin {

/// A square SVG drawing of `art/icons/`, whose "currentColor" is the given colour.
class Icon : public DisplayObject {
public:
    static bool exists(const QString& source);

    Icon(QString source, double size, QColor color)
        : source_(std::move(source)), size_(size), color_(color) {}

protected:
    QRectF contentBounds() const override { return {0, 0, size_, size_}; }
    void paintContent(QPainter& painter) const override;

private:
    QString source_;
    double size_;
    QColor color_;
};

} // namespace tavelin
