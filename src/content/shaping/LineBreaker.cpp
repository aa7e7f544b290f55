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

/// The units of `order` from the left, with `extra` spaces after the unit at each visual position
/// that it names.
RichText visualLine(const Paragraph& paragraph, const std::vector<qsizetype>& order,
                    const std::vector<std::pair<size_t, int>>& extra = {}) {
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
        if (nextExtra != extra.end() && nextExtra->first == position)
            pending += QString((nextExtra++)->second, u' ');
    }
    if (format)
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
                                       margin + widthOf(paragraph, begin, cut->next)));
        else
            lines_.push_back(lineOf(paragraph, begin, cut->end));
        begin = cut->next;
    }
}

RichText LineBreaker::justified(const Paragraph& paragraph, qsizetype begin, qsizetype end,
                                double width) const {
    const std::vector<qsizetype> order = paragraph.shaped.lineOrder(begin, end);
    std::vector<size_t> gaps;
    for (size_t position = 0; position < order.size(); ++position) {
        if (isSpace(paragraph, order[position]))
            gaps.push_back(position);
    }

    std::vector<std::pair<size_t, int>> extra;
    extra.reserve(gaps.size());
    for (const size_t gap : gaps)
        extra.emplace_back(gap, 0);
    double room = settings_.usableWidth - width;
    const int count = gaps.empty() ? 0 : toInt32(std::floor(room / settings_.spaceWidth));
    for (int t = 0; t < count; ++t) {
        const size_t gap = toUint32(double(gaps.size()) * 0.9 * t) % gaps.size();
        // A space in larger type is wider than the one that was measured.
        room -= paragraph.widths[size_t(order[gaps[gap]])];
        if (room < 0)
            break;
        ++extra[gap].second;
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
