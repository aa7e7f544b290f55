/*
 * Keeps a text and its formats as runs, and builds results through append, which skips empty
 * pieces and merges neighbours of equal format. So the run ends strictly rise, the last one equals
 * the size, and equal formatted texts have equal runs.
 */
#include "runtime/text/RichText.h"

#include <algorithm>

namespace tavelin {

std::vector<RichText::Run>::const_iterator RichText::runAt(qsizetype index) const {
    // With ends 3 and 5, index 2 gives the first run, 3 the second, and 5 none.
    return std::ranges::upper_bound(runs_, index, {}, &Run::end);
}

RichText RichText::range(qsizetype begin, qsizetype end) const {
    RichText result;
    begin = std::max<qsizetype>(begin, 0);
    for (auto run = runAt(begin); run != runs_.end() && begin < end; ++run) {
        const qsizetype stop = std::min(end, run->end);
        result.append(QStringView(text_).mid(begin, stop - begin), run->format);
        begin = stop;
    }
    return result;
}

void RichText::append(QStringView text, const TextFormat& format) {
    if (text.isEmpty())
        return;
    text_ += text;
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().end = size();
    else
        runs_.push_back({size(), format});
}

void RichText::append(const RichText& other) {
    qsizetype begin = 0;
    for (const Run& run : other.runs_) {
        append(QStringView(other.text_).mid(begin, run.end - begin), run.format);
        begin = run.end;
    }
}

void RichText::apply(const TextFormat& changes, qsizetype begin, qsizetype end) {
    RichText changed = range(begin, end);
    for (Run& run : changed.runs_)
        run.format = run.format.with(changes);
    RichText result = range(0, begin);
    result.append(changed);
    // Goes on from what is already there rather than from `end`: with `begin` 3 and `end` 1, the
    // latter would repeat two characters.
    result.append(range(result.size(), size()));
    *this = std::move(result);
}

} // namespace tavelin
