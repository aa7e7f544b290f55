#include "content/shaping/LineBreaker.h"

#include "runtime/core/Numbers.h"
#include "runtime/text/Fonts.h"

#include <cmath>
#include <numeric>

namespace tavelin {

namespace {

using Paragraph = LineBreaker::Paragraph;

/// Kept free at the start of a paragraph.
constexpr double firstLineMargin = 1;

double widthOf(const Paragraph& paragraph, qsizetype begin, qsizetype end) {
    return std::accumulate(paragraph.widths.begin() + begin, paragraph.widths.begin() + end, 0.0);
}

bool isSpace(const Paragraph& paragraph, qsizetype position) {
    return paragraph.text.text()[position] == u' ';
}

/// Widens the gap after a space: by whole spaces of its own size, and one smaller space for the
/// rest, so that every gap of a line can be widened alike.
struct Widening {
    size_t position;
    int spaces = 0;
    /// Of the smaller space; 0 for none.
    double size = 0;
};

/// The units of `order` from the left, with the gaps after the units at the visual positions that
/// `extra` names widened.
RichText visualLine(const Paragraph& paragraph, const std::vector<qsizetype>& order,
                    const std::vector<Widening>& extra = {}) {
    RichText line;
    QString pending;
    const TextFormat* format = nullptr;
    auto nextExtra = extra.begin();
    for (size_t position = 0; position < order.size(); ++position) {
        const qsizetype unit = order[position];
        if (ShapedParagraph::showsNothing(paragraph.text.text()[unit]))
            continue;
        const TextFormat* own = &paragraph.text.formatAt(unit);
        if (own != format && !pending.isEmpty()) {
            line.append(pending, *format);
            pending.clear();
        }
        format = own;
        pending += paragraph.shaped.shown(unit);
        if (nextExtra == extra.end() || nextExtra->position != position)
            continue;
        pending += QString(nextExtra->spaces, u' ');
        if (nextExtra->size > 0) {
            line.append(pending, *format);
            line.append(u" ", format->with({.size = nextExtra->size}));
            pending.clear();
            format = nullptr;
        }
        ++nextExtra;
    }
    if (format && !pending.isEmpty())
        line.append(pending, *format);
    return line;
}

RichText lineOf(const Paragraph& paragraph, qsizetype begin, qsizetype end) {
    return visualLine(paragraph, paragraph.shaped.lineOrder(begin, end));
}

struct Cut {
    qsizetype end;
    /// Where the next line begins: after `end` when that is a space, which goes to neither line.
    qsizetype next;
};

/// Empty when all that is left fits into `room`.
std::optional<Cut> findCut(const Paragraph& paragraph, qsizetype begin, double room) {
    std::optional<Cut> atSpace;
    for (qsizetype i = begin; i < paragraph.text.size(); ++i) {
        const double width = paragraph.widths[size_t(i)];
        room -= width;
        if (i == begin || width == 0)
            continue;
        const Cut here{i, isSpace(paragraph, i) ? i + 1 : i};
        if (room < 0)
            return atSpace.value_or(here);
        if (isSpace(paragraph, i))
            atSpace = here;
    }
    return std::nullopt;
}

} // namespace

void LineBreaker::add(const Paragraph& paragraph) {
    const qsizetype size = paragraph.text.size();
    for (qsizetype begin = 0; lines_.size() < settings_.maxLines;) {
        const double margin = begin == 0 ? firstLineMargin : 0;
        const std::optional<Cut> cut = findCut(paragraph, begin, settings_.usableWidth - margin);
        if (!cut || cut->next == size) {
            lines_.push_back(lineOf(paragraph, begin, cut ? cut->end : size));
            return;
        }
        if (lines_.size() + 1 == settings_.maxLines)
            lines_.push_back(elided(paragraph, begin, cut->end));
        else if (settings_.justify)
            lines_.push_back(justified(paragraph, begin, cut->end,
                                       margin + widthOf(paragraph, begin, cut->end)));
        else
            lines_.push_back(lineOf(paragraph, begin, cut->end));
        begin = cut->next;
    }
}

RichText LineBreaker::justified(const Paragraph& paragraph, qsizetype begin, qsizetype end,
                                double width) const {
    const std::vector<qsizetype> order = paragraph.shaped.lineOrder(begin, end);
    std::vector<Widening> extra;
    for (size_t position = 0; position < order.size(); ++position) {
        if (isSpace(paragraph, order[position]))
            extra.push_back({position});
    }
    if (extra.empty())
        return visualLine(paragraph, order);

    // Every gap grows by as much. A little room stays, so that no sum of widths can pass the edge.
    constexpr double spare = 1;
    const double room = settings_.usableWidth - width - spare;
    const double each = room / double(extra.size());
    constexpr double smallestSize = 1;
    for (Widening& gap : extra) {
        const qsizetype space = order[gap.position];
        const double spaceWidth = paragraph.widths[size_t(space)];
        if (each <= 0 || spaceWidth <= 0)
            continue;
        gap.spaces = toInt32(std::floor(each / spaceWidth));
        const double size = *paragraph.text.formatAt(space).size * (each / spaceWidth - gap.spaces);
        gap.size = size >= smallestSize ? size : 0;
    }
    return visualLine(paragraph, order, extra);
}

RichText LineBreaker::elided(const Paragraph& paragraph, qsizetype begin, qsizetype end) const {
    const TextFormat& format = paragraph.text.formatAt(end - 1);
    const double dotsWidth =
        3 * Fonts::glyph(U'.', format.drawsBold()).advance * Fonts::drawable(*format.size);

    // The last word gives way to the dots, and as much more as they need.
    for (qsizetype i = end - 1; i > begin; --i) {
        if (isSpace(paragraph, i)) {
            end = i;
            break;
        }
    }
    const double room = settings_.usableWidth - dotsWidth;
    while (end > begin && widthOf(paragraph, begin, end) > room) {
        do
            --end;
        while (end > begin && paragraph.widths[size_t(end)] == 0);
    }

    // The line ends at its left where the paragraph runs from right to left.
    if (paragraph.shaped.level == 0) {
        RichText line = lineOf(paragraph, begin, end);
        line.append(u"...", format);
        return line;
    }
    RichText line(u"...", format);
    line.append(lineOf(paragraph, begin, end));
    return line;
}

} // namespace tavelin
