/*
 * Lays a label out once, on construction, and keeps the glyph runs, so that painting only draws
 * them. The bounds start as the box and grow by the ink that lies outside it.
 */
#include "runtime/text/StaticText.h"

#include "runtime/text/Fonts.h"

#include <QPainter>
#include <QTextLayout>

namespace tavelin {

StaticText::StaticText(Label label) : label_(std::move(label)), bounds_({}, label_.box) {
    QTextOption option(qtAlignment(label_.align));
    option.setTextDirection(label_.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(label_.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);

    // QTextLayout breaks at a line separator, not at a line feed.
    QTextLayout layout(QString(label_.text).replace(u'\n', QChar::LineSeparator),
                       Fonts::logicalFont(label_.size, label_.bold));
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label_.box.width());
    layout.endLayout();

    const double pitch = label_.size * Fonts::lineHeight;
    // A text higher than the box gets a negative top and sticks out equally above and below: three
    // lines of pitch 40 in a height of 100 start at -10.
    const double top =
        label_.centerVertically ? (label_.box.height() - pitch * layout.lineCount()) / 2 : 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // Taking off the line's own ascent puts the baseline where our constants want it, so the
        // lines stay one pitch apart whatever font Qt falls back to.
        line.setPosition({0, top + i * pitch + label_.size * Fonts::ascent - line.ascent()});
    }

    runs_ = layout.glyphRuns();
    for (const QGlyphRun& run : std::as_const(runs_)) {
        const QList<QPointF> pens = run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // The soft edge of a glyph is no overflow.
            const QRectF ink = run.rawFont().boundingRect(glyphs[i]).adjusted(1, 1, -1, -1);
            if (!ink.isEmpty())
                bounds_ |= ink.translated(pens[i]);
        }
    }
}

void StaticText::paintContent(QPainter& painter) const {
    painter.setPen(label_.color);
    for (const QGlyphRun& run : runs_)
        painter.drawGlyphRun({}, run);
}

} // namespace tavelin
