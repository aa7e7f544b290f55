#pragma once

#include "runtime/text/RichText.h"

namespace tavelin {

/// Cuts shaped paragraphs into lines, from the end at which reading begins, and justifies them. No
/// line is wider than `usableWidth`, unless it is a single character.
class LineBreaker {
public:
    struct Settings {
        double usableWidth;
        double spaceWidth;
        bool justify;
        quint32 maxLines;
    };
    /// A text with the width of each of its units. A unit of no width stays with the one that is
    /// read before it.
    struct Paragraph {
        RichText text;
        std::vector<double> widths;
        bool leftToRight = false;
    };

    explicit LineBreaker(const Settings& settings) : settings_(settings) {}

    /// Does nothing once `maxLines` are there.
    void add(const Paragraph& paragraph);
    const std::vector<RichText>& lines() const { return lines_; }

private:
    RichText justified(const Paragraph& paragraph, qsizetype begin, qsizetype end,
                       double width) const;
    RichText elided(const Paragraph& paragraph, qsizetype begin, qsizetype end) const;

    Settings settings_;
    std::vector<RichText> lines_;
};

} // namespace tavelin
