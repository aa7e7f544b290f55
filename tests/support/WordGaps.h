#pragma once

#include "runtime/text/TextField.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace tavelin {

/// Where the letters of one laid-out line stand.
struct LineSpan {
    /// Between each two words, from the end of one to the start of the next.
    std::vector<double> gaps;
    double left = 0;
    double right = 0;
};

/// For each of `lines`, which the field shows in that order, one line break apart.
inline std::vector<LineSpan> spansOfLines(const TextField& field, const QStringList& lines) {
    std::vector<LineSpan> spans;
    qsizetype start = 0;
    for (const QString& line : lines) {
        LineSpan span{.left = field.width(), .right = 0};
        std::optional<double> wordEnd;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QRectF box = field.charBoundaries(start + i).value_or(QRectF());
            if (line[i] == u' ' || box.width() == 0)
                continue;
            if (wordEnd && line[i - 1] == u' ')
                span.gaps.push_back(box.left() - *wordEnd);
            wordEnd = box.right();
            span.left = std::min(span.left, box.left());
            span.right = std::max(span.right, box.right());
        }
        start += line.size() + 1;
        spans.push_back(std::move(span));
    }
    return spans;
}

} // namespace tavelin
