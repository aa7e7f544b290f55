#pragma once

#include "runtime/text/TextLayout.h"

#include <QColor>
#include <QGlyphRun>

class QPainter;

namespace tavelin {

/// One laid-out line as glyph runs, ready to be painted again and again.
class LinePicture {
public:
    LinePicture(const RichText& text, const TextLayout& layout, const TextLayout::Line& line);

    /// Changes the painter's pen.
    void paint(QPainter& painter) const;
    /// All that `paint` touches.
    QRectF ink() const { return ink_; }

private:
    struct Run {
        QGlyphRun glyphs;
        QColor color;
        bool italic;
        /// Empty when there is none.
        QRectF underline;
    };

    double baseline_;
    std::vector<Run> runs_;
    QRectF ink_;
};

} // namespace tavelin
