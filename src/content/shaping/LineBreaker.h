#pragma once

#include "content/shaping/ShapedParagraph.h"
#include "runtime/text/RichText.h"

namespace tavelin {

/// Cuts shaped paragraphs into lines in reading order, puts each line in visual order by itself,
/// and justifies the lines. No line is wider than `usableWidth`, unless it is a single character.
class LineBreaker {
public:
    struct Settings {
        double usableWidth;
        double spaceWidth;
        bool justify;
        quint32 maxLines;
    };
    /// A text in logical order with the width of each of its units. A unit of no width stays with
    /// the one before it.
    struct Paragraph {
        RichText text;
        std::vector<double> widths;
        /// The levels of `text`, whose units it holds too.
        ShapedParagraph shaped;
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
