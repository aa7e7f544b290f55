#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

#include <QGlyphRun>

namespace tavelin {

/// A fixed label of the art, from ordinary logical text, which Qt shapes and orders. Nothing is cut
/// off: a text that overflows its box enlarges the bounds.
class StaticText : public DisplayObject {
public:
    struct Label {
        /// A line feed starts a new line.
        QString text;
        QSizeF box;
        double size = 28;
        bool bold = false;
        QColor color = Qt::black;
        TextAlign align = TextAlign::Right;
        bool centerVertically = true;
        bool wrap = false;
    };

    explicit StaticText(Label label);

    const QString& text() const { return label_.text; }

protected:
    QRectF contentBounds() const override { return bounds_; }
    void paintContent(QPainter& painter) const override;

private:
    Label label_;
    QList<QGlyphRun> runs_;
    QRectF bounds_;
};

} // namespace tavelin
