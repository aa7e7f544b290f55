#pragma once

#include "runtime/text/Fonts.h"
#include "runtime/text/RichText.h"

#include <span>

namespace tavelin {

/// Where the characters of a text field stand: one glyph for each code point, from left to right,
/// neither shaped nor reordered. CR, LF and the pair of them break a line.
class TextLayout {
public:
    /// The room between a field's edge and its text.
    static constexpr double gutter = 2;

    struct Settings {
        double width = 0;
        bool wordWrap = false;
        bool password = false;
    };
    struct Cell {
        /// Of the code point's first unit in the text.
        qsizetype index;
        Fonts::Glyph glyph;
        double size;
        double left;
        double width;
    };
    struct Line {
        /// The range of its cells.
        size_t begin = 0;
        size_t end = 0;
        double left = 0;
        double top = 0;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;

        double baseline() const { return top + ascent; }
        double bottom() const { return baseline() + descent; }
        /// The distance to the next line.
        double height() const { return ascent + descent + leading; }
    };

    /// `emptyFormat` gives its height to an empty last line.
    TextLayout(const RichText& text, const TextFormat& emptyFormat, const Settings& settings);

    /// At least one.
    const std::vector<Line>& lines() const { return lines_; }
    std::span<const Cell> cellsOf(const Line& line) const {
        return std::span(cells_).subspan(line.begin, line.end - line.begin);
    }
    /// Empty for a line break, the second unit of a pair, and outside the text.
    std::optional<QRectF> boxOf(qsizetype index) const;
    std::optional<qsizetype> indexAt(QPointF point) const;

private:
    void addCells(const RichText& text, qsizetype begin, qsizetype end);
    void addLines(const QString& text, size_t begin, const TextFormat& format);
    size_t wrapPoint(const QString& text, size_t begin, double room) const;
    void place(const QString& text, Line& line, TextAlign align, double room);

    Settings settings_;
    std::vector<Cell> cells_;
    std::vector<Line> lines_;
};

} // namespace tavelin
