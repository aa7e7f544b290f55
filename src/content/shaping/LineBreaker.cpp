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

// Cutting counts positions in reading order; a paragraph holds its units in visual order.

qsizetype unitAt(const Paragraph& paragraph, qsizetype position) {
    return paragraph.leftToRight ? position : paragraph.text.size() - 1 - position;
}

std::pair<qsizetype, qsizetype> unitsOf(const Paragraph& paragraph, qsizetype begin,
                                        qsizetype end) {
    const qsizetype size = paragraph.text.size();
    return paragraph.leftToRight ? std::pair(begin, end) : std::pair(size - end, size - begin);
}

RichText textOf(const Paragraph& paragraph, qsizetype begin, qsizetype end) {
    const auto [first, last] = unitsOf(paragraph, begin, end);
    return paragraph.text.range(first, last);
}

double widthOf(const Paragraph& paragraph, qsizetype begin, qsizetype end) {
    const auto [first, last] = unitsOf(paragraph, begin, end);
    return std::accumulate(paragraph.widths.begin() + first, paragraph.widths.begin() + last, 0.0);
}

bool isSpace(const Paragraph& paragraph, qsizetype position) {
    return paragraph.text.text()[unitAt(paragraph, position)] == u' ';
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
        const double width = paragraph.widths[unitAt(paragraph, i)];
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
            lines_.push_back(textOf(paragraph, begin, cut ? cut->end : size));
            return;
        }
        if (lines_.size() + 1 == settings_.maxLines)
            lines_.push_back(elided(paragraph, begin, cut->end));
        else if (settings_.justify)
            lines_.push_back(justified(paragraph, begin, cut->end,
                                       margin + widthOf(paragraph, begin, cut->next)));
        else
            lines_.push_back(textOf(paragraph, begin, cut->end));
        begin = cut->next;
    }
}

RichText LineBreaker::justified(const Paragraph& paragraph, qsizetype begin, qsizetype end,
                                double width) const {
    const auto [first, last] = unitsOf(paragraph, begin, end);
    std::vector<qsizetype> gaps;
    for (qsizetype unit = first; unit < last; ++unit) {
        if (paragraph.text.text()[unit] == u' ')
            gaps.push_back(unit);
    }

    std::vector<int> extra(gaps.size());
    double room = settings_.usableWidth - width;
    const int count = gaps.empty() ? 0 : toInt32(std::floor(room / settings_.spaceWidth));
    for (int t = 0; t < count; ++t) {
        const size_t gap = toUint32(double(gaps.size()) * 0.9 * t) % gaps.size();
        // A space in larger type is wider than the one that was measured.
        room -= paragraph.widths[gaps[gap]];
        if (room < 0)
            break;
        ++extra[gap];
    }

    RichText line;
    qsizetype done = first;
    for (size_t gap = 0; gap < gaps.size(); ++gap) {
        line.append(paragraph.text.range(std::exchange(done, gaps[gap]), gaps[gap]));
        line.append(QString(extra[gap], u' '), paragraph.text.formatAt(gaps[gap]));
    }
    line.append(paragraph.text.range(done, last));
    return line;
}

RichText LineBreaker::elided(const Paragraph& paragraph, qsizetype begin, qsizetype end) const {
    const TextFormat& format = paragraph.text.formatAt(unitAt(paragraph, end - 1));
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
        while (end > begin && paragraph.widths[unitAt(paragraph, end)] == 0);
    }

    const RichText dots(u"...", format);
    const RichText kept = textOf(paragraph, begin, end);
    RichText line = paragraph.leftToRight ? kept : dots;
    line.append(paragraph.leftToRight ? dots : kept);
    return line;
}

} // namespace tavelin
