/*
 * Turns a formatted text into positioned cells and lines in one pass of the constructor. Each
 * paragraph first gets its cells from `addCells`; `addLines` then cuts them into lines with
 * `wrapPoint` and sets their x positions with `place`. Lines refer to cells by index range, and
 * cells refer to the text by unit index. Both lists grow in text order, which the binary searches
 * in `boxOf` rely on.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>

namespace tavelin {

TextLayout::TextLayout(const RichText& text, const TextFormat& emptyFormat,
                       const Settings& settings)
    : settings_(settings) {
    const QString& units = text.text();
    cells_.reserve(units.size());
    // The `<=` gives an empty text, or one that ends in a break, its empty last line. For "a\n"
    // the second round starts at 2, the size of the text, finds no cells and takes `emptyFormat`;
    // `begin` then becomes 3 and the loop ends.
    for (qsizetype begin = 0; begin <= units.size();) {
        qsizetype end = begin;
        while (end < units.size() && units[end] != u'\r' && units[end] != u'\n')
            ++end;
        const size_t firstCell = cells_.size();
        addCells(text, begin, end);
        addLines(units, firstCell, begin < units.size() ? text.formatAt(begin) : emptyFormat);
        begin = end + (QStringView(units).mid(end).startsWith(u"\r\n") ? 2 : 1);
    }
}

void TextLayout::addCells(const RichText& text, qsizetype begin, qsizetype end) {
    const QString& units = text.text();
    const TextFormat* format = nullptr;
    bool bold = false;
    for (qsizetype i = begin; i < end; ++i) {
        // Compares addresses, so `drawsBold` is asked again only where `formatAt` returns another
        // format object.
        if (const TextFormat* here = &text.formatAt(i); here != format) {
            format = here;
            bold = format->drawsBold();
        }
        const bool pair =
            units[i].isHighSurrogate() && i + 1 < end && units[i + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(units[i], units[i + 1]) : units[i].unicode();
        const Fonts::Glyph glyph = Fonts::glyph(settings_.password ? U'•' : code, bold);
        const double size = Fonts::drawable(*format->size);
        // `left` stays 0 until `place` has aligned the line.
        cells_.push_back({i, glyph, size, 0, glyph.advance * size});
        i += pair ? 1 : 0;
    }
}

// Relies on `cells_` ending with this paragraph: `cells_.size()` serves as the paragraph's end
// here, in `wrapPoint` and in `place`. It must therefore run before the next paragraph's cells are
// added.
void TextLayout::addLines(const QString& text, size_t begin, const TextFormat& format) {
    double indent = *format.indent;
    // The body runs at least once, so a paragraph without cells still gets a line.
    do {
        Line line{.begin = begin,
                  .left = gutter + *format.leftMargin + std::exchange(indent, 0),
                  .top = lines_.empty() ? gutter : lines_.back().top + lines_.back().height(),
                  .leading = *format.leading};
        const double room = settings_.width - gutter - *format.rightMargin - line.left;
        line.end = settings_.wordWrap ? wrapPoint(text, begin, room) : cells_.size();

        // A line without cells takes its height from the format; any other line takes it from its
        // largest cell.
        double size = line.end == begin ? Fonts::drawable(*format.size) : 0;
        for (const Cell& cell : cellsOf(line))
            size = std::max(size, cell.size);
        line.ascent = size * Fonts::ascent;
        line.descent = size * Fonts::descent;
        place(text, line, *format.align, room);
        lines_.push_back(line);
        begin = line.end;
    } while (begin < cells_.size());
}

// Returns the cell at which the next line starts. With cells 10 wide and a room of 35, "ab cd"
// overflows at "c" and breaks at 3, just after the space. A word with no space before it on the
// line breaks at the overflowing cell itself. A space never causes a break, and `i > begin` keeps
// at least one cell on a line, so `addLines` always moves on.
size_t TextLayout::wrapPoint(const QString& text, size_t begin, double room) const {
    std::optional<size_t> afterSpace;
    for (size_t i = begin; i < cells_.size(); ++i) {
        room -= cells_[i].width;
        if (text[cells_[i].index] == u' ')
            afterSpace = i + 1;
        else if (room < 0 && i > begin)
            return afterSpace.value_or(i);
    }
    return cells_.size();
}

void TextLayout::place(const QString& text, Line& line, TextAlign align, double room) {
    const auto isSpace = [&](size_t cell) { return text[cells_[cell].index] == u' '; };
    // The spaces at which a line was wrapped hang over its end.
    const bool wrapped = line.end < cells_.size();
    size_t end = line.end;
    while (wrapped && end > line.begin && isSpace(end - 1))
        --end;
    int gaps = 0;
    for (size_t i = line.begin; i < end; ++i) {
        line.width += cells_[i].width;
        gaps += isSpace(i) ? 1 : 0;
    }

    const double slack = room - line.width;
    // The last line of a paragraph is not stretched, nor is one without a space inside it. With a
    // slack of 30 and 3 gaps, each space grows by 10.
    const bool justified = align == TextAlign::Justify && wrapped && gaps > 0;
    if (justified)
        line.width = room;
    else if (align == TextAlign::Right)
        line.left += slack;
    else if (align == TextAlign::Center)
        line.left += slack / 2;

    double left = line.left;
    for (size_t i = line.begin; i < line.end; ++i) {
        // Hanging spaces, from `end` on, keep their own width.
        if (justified && i < end && isSpace(i))
            cells_[i].width += slack / gaps;
        cells_[i].left = left;
        left += cells_[i].width;
    }
}

std::optional<QRectF> TextLayout::boxOf(qsizetype index) const {
    const auto cell = std::ranges::lower_bound(cells_, index, {}, &Cell::index);
    if (cell == cells_.end() || cell->index != index)
        return std::nullopt;
    // Finds the first line whose end lies beyond the cell, which passes over empty lines: with
    // ends 3, 3 and 5, cell 3 belongs to the third line.
    const Line& line =
        *std::ranges::upper_bound(lines_, size_t(cell - cells_.begin()), {}, &Line::end);
    return QRectF(cell->left, line.top, cell->width, line.ascent + line.descent);
}

std::optional<qsizetype> TextLayout::indexAt(QPointF point) const {
    for (const Line& line : lines_) {
        // `bottom` leaves out the leading, so a point in the extra room between two lines hits
        // nothing.
        if (point.y() < line.top || point.y() >= line.bottom())
            continue;
        for (const Cell& cell : cellsOf(line)) {
            if (point.x() >= cell.left && point.x() < cell.left + cell.width)
                return cell.index;
        }
    }
    return std::nullopt;
}

} // namespace tavelin
