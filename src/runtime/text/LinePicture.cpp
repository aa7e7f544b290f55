/*
 * Turns a line's cells into glyph runs once, so that painting only replays them. The constructor
 * places the pens, joins neighbouring cells of one face and format into runs, and adds up the ink.
 * Slant, underline and baseline shift are worked out both there and in paint; the two must agree,
 * or the ink no longer covers what is drawn.
 */
#include "runtime/text/LinePicture.h"

#include <QPainter>

#include <algorithm>

namespace tavelin {

namespace {

using Cell = TextLayout::Cell;

// Sideways shift for each unit of height: a point 10 above the baseline moves 2 to the right.
constexpr double italicSlant = 0.2;

QRectF inkOf(const Cell& cell, QPointF pen) {
    return {pen + cell.glyph.ink.topLeft() * cell.size, cell.glyph.ink.size() * cell.size};
}

/// The pen position of each cell, from the baseline. In visual order an Arabic mark comes just
/// before its letter; it is set clear of that letter and of the marks already on it.
QList<QPointF> penPositions(const QString& text, std::span<const Cell> cells) {
    QList<QPointF> pens(qsizetype(cells.size()));
    QRectF carrier;
    // Runs backwards, so that a letter is met before the marks that precede it.
    for (qsizetype i = pens.size() - 1; i >= 0; --i) {
        const Cell& cell = cells[i];
        pens[i] = {cell.left, 0};
        const QRectF ink = inkOf(cell, pens[i]);
        if (cell.width > 0) {
            carrier = ink;
        } else if (text[cell.index].unicode() >= 0x0600 && !ink.isEmpty() && !carrier.isEmpty()) {
            // Zero-width cells below U+0600, such as Latin combining marks, keep the pen they
            // have.
            const double gap = cell.size * 0.05;
            // Y grows downwards, so a negative centre means a mark above the baseline. With size
            // 20 the gap is 1; for a carrier top of -8 and a mark bottom of -6 the rise is -8 - 1
            // + 6 = -3, which puts the bottom at -9.
            const double rise = ink.center().y() < 0 ? carrier.top() - gap - ink.bottom()
                                                     : carrier.bottom() + gap - ink.top();
            pens[i] += QPointF(carrier.center().x() - ink.center().x(), rise);
            // The carrier grows by the placed mark, so a second mark on the same side stacks
            // beyond it.
            carrier |= inkOf(cell, pens[i]);
        }
    }
    return pens;
}

} // namespace

LinePicture::LinePicture(const RichText& text, const TextLayout& layout,
                         const TextLayout::Line& line)
    : baseline_(line.baseline()) {
    const std::span<const Cell> cells = layout.cellsOf(line);
    const QList<QPointF> pens = penPositions(text.text(), cells);
    for (size_t begin = 0, end = 0; begin < cells.size(); begin = end) {
        const Cell& first = cells[begin];
        const TextFormat& format = text.formatAt(first.index);
        QList<quint32> indexes;
        QRectF ink;
        // Formats are compared by address, so equal formats stored apart make separate runs. The
        // first cell matches itself, so each pass moves on by at least one.
        for (; end < cells.size() && cells[end].glyph.face == first.glyph.face &&
               &text.formatAt(cells[end].index) == &format;
             ++end) {
            indexes += cells[end].glyph.index;
            ink |= inkOf(cells[end], pens[qsizetype(end)]);
        }

        Run run{{}, QColor(*format.color), *format.italic, {}};
        run.glyphs.setRawFont(Fonts::rawFont(first.glyph.face, first.size));
        run.glyphs.setGlyphIndexes(indexes);
        run.glyphs.setPositions(pens.mid(qsizetype(begin), indexes.size()));
        // The pens are still relative to the baseline here, so the slant leaves the baseline in
        // place.
        if (run.italic)
            ink = QTransform().shear(-italicSlant, 0).mapRect(ink);
        if (*format.underline) {
            const Cell& last = cells[end - 1];
            // At size 20 the line starts 6 below the baseline and is 1 thick.
            run.underline = {first.left, first.size * 0.3, last.left + last.width - first.left,
                             first.size * 0.05};
        }
        ink_ |= (ink | run.underline).translated(0, baseline_);
        runs_.push_back(std::move(run));
    }
}

void LinePicture::paint(QPainter& painter) const {
    // Qt copies glyphs quickly only at full opacity, so a fade goes into the colour instead.
    const double opacity = painter.opacity();
    painter.setOpacity(1);
    for (const Run& run : runs_) {
        QColor color = run.color;
        color.setAlphaF(float(color.alphaF() * opacity));
        painter.setPen(color);
        if (run.italic) {
            const QTransform upright = painter.transform();
            // The matrix carries the baseline shift itself, so the glyphs lean about their
            // baseline and not about the top of the picture.
            painter.setTransform(QTransform(1, 0, -italicSlant, 1, 0, baseline_), true);
            painter.drawGlyphRun({}, run.glyphs);
            painter.setTransform(upright);
        } else {
            painter.drawGlyphRun({0, baseline_}, run.glyphs);
        }
        if (!run.underline.isEmpty())
            painter.fillRect(run.underline.translated(0, baseline_), color);
    }
    painter.setOpacity(opacity);
}

} // namespace tavelin
