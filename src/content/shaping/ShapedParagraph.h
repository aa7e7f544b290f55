#pragma once

#include "content/shaping/Bidi.h"

#include <QString>

#include <vector>

namespace tavelin {

/// A paragraph in presentation forms, still in logical order, with what the bidirectional
/// algorithm found for each unit. Lines are cut from it in that order and reordered one by one.
struct ShapedParagraph {
    QString text;
    /// For each unit of `text`, the index of the character of the given text that it stands for.
    std::vector<qsizetype> sources;
    /// The type of the character that each unit stands for, and the unit's level.
    std::vector<Bidi::Class> classes;
    std::vector<quint8> levels;
    /// The paragraph's own level: 1 runs from right to left, 0 from left to right.
    quint8 level = 1;

    /// The half spaces, the joiners, the soft hyphen, and the direction marks and codes. They take
    /// part in the order but are never written.
    static bool showsNothing(QChar unit) {
        const char16_t code = unit.unicode();
        return code == 0x200C || code == 0x00AC || code == 0x200F || code == 0x200D ||
               code == 0x200E || code == 0x061C || code == 0x00AD || code == 0x2060 ||
               (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    }

    qsizetype size() const { return text.size(); }
    /// The units from `begin` up to `end` as one line: their indices, from the left.
    std::vector<qsizetype> lineOrder(qsizetype begin, qsizetype end) const;
    /// The units in `order` that show, each written as it shows at its level.
    QString visual(const std::vector<qsizetype>& order) const;
    /// The line from `begin` up to `end`, as it shows.
    QString visual(qsizetype begin, qsizetype end) const;
    /// The unit at `index` as it shows at its level: mirrored where the line runs right to left.
    QChar shown(qsizetype index) const;
};

} // namespace tavelin
