/*
 * Puts a line cut from a shaped paragraph into the order in which it is drawn. A line that runs
 * from right to left throughout is simply read backwards; any other has its line end reset and
 * goes through the bidirectional reordering. Both ways keep surrogate pairs whole. Characters that
 * show nothing are dropped when the string is written, so lineOrder still lists them.
 */
#include "content/shaping/ShapedParagraph.h"

#include <algorithm>

namespace tavelin {

std::vector<qsizetype> ShapedParagraph::lineOrder(qsizetype begin, qsizetype end) const {
    std::vector<qsizetype> order;
    const auto levelsBegin = levels.begin() + begin;
    const auto levelsEnd = levels.begin() + end;
    if (level == 1 && std::all_of(levelsBegin, levelsEnd, [](quint8 own) { return own == 1; })) {
        order.resize(size_t(end - begin));
        for (qsizetype i = 0; i < end - begin; ++i)
            order[size_t(i)] = end - 1 - i;
    } else {
        // What is reset at a line's end holds for this cut alone, so it works on a copy, and
        // another cut of the same paragraph starts from the untouched levels.
        std::vector<quint8> line(levelsBegin, levelsEnd);
        Bidi::resetLineEnd(std::span(classes).subspan(size_t(begin), size_t(end - begin)), line,
                           level);
        order = Bidi::visualOrder(line);
        for (qsizetype& index : order)
            index += begin;
    }
    // The two units of a pair keep their order.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // Reversal leaves 8, 7 for a pair at 7 and 8. The swap makes it 7, 8 again, and the extra
        // step moves past the pair.
        if (text[order[i]].isLowSurrogate() && order[i + 1] == order[i] - 1 &&
            text[order[i + 1]].isHighSurrogate()) {
            std::swap(order[i], order[i + 1]);
            ++i;
        }
    }
    return order;
}

QChar ShapedParagraph::shown(qsizetype index) const {
    const QChar unit = text[index];
    // Only neutral characters have mirrors.
    return levels[size_t(index)] & 1 && classes[size_t(index)] == Bidi::ON ? unit.mirroredChar()
                                                                           : unit;
}

QString ShapedParagraph::visual(qsizetype begin, qsizetype end) const {
    const bool reversed = level == 1 && std::all_of(levels.begin() + begin, levels.begin() + end,
                                                    [](quint8 own) { return own == 1; });
    if (!reversed)
        return visual(lineOrder(begin, end));
    // All of it runs from right to left: the units from the last, with pairs kept whole.
    QString result(end - begin, Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = end; i-- > begin;) {
        // A pair uses up two indices, one by the decrement here and one by the loop's own. The
        // test against `begin` keeps the unit before the line from being read.
        if (text[i].isLowSurrogate() && i > begin && text[i - 1].isHighSurrogate()) {
            *out++ = text[i - 1];
            *out++ = text[i--];
        } else if (!showsNothing(text[i])) {
            *out++ = shown(i);
        }
    }
    result.truncate(out - result.constData());
    return result;
}

QString ShapedParagraph::visual(const std::vector<qsizetype>& order) const {
    QString result(qsizetype(order.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const qsizetype index : order) {
        if (!showsNothing(text[index]))
            *out++ = shown(index);
    }
    result.truncate(out - result.constData());
    return result;
}

} // namespace tavelin
