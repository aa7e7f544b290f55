/*
 * Lays text out in a field with explicit line breaks computed from measured widths, instead of the
 * field's own wrapping. The markup is corrected, cut into paragraphs at line feeds, and each
 * paragraph is shaped and measured in the target field before a LineBreaker collects it. The field
 * is therefore a scratch area until the last step, when the finished lines replace its content.
 * Tags are paired by nesting alone; their names are not compared.
 */
#include "content/shaping/LineBreaker.h"
#include "content/shaping/Unicode.h"
#include "content/text/StringFunctions.h"
#include "runtime/core/Log.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <set>

namespace tavelin {

namespace {

/// The opening tags that a later tag closes.
std::set<const Markup::Tag*> closedTags(const std::vector<Markup::Piece>& pieces) {
    // The result points into `pieces`, so that vector must outlive the set and must not grow.
    std::vector<const Markup::Tag*> open;
    std::set<const Markup::Tag*> closed;
    for (const Markup::Piece& piece : pieces) {
        if (piece.tag && !piece.tag->closing) {
            open.push_back(&*piece.tag);
        } else if (piece.tag && !open.empty()) {
            closed.insert(open.back());
            open.pop_back();
        }
    }
    return closed;
}

/// Cuts at line feeds. Each paragraph is shaped alone, so an element that spans a cut is closed
/// before it and opened again after it.
QStringList paragraphsOf(const QString& html) {
    const std::vector<Markup::Piece> pieces = Markup::split(html);
    const std::set<const Markup::Tag*> closed = closedTags(pieces);
    std::vector<const Markup::Tag*> open;
    QStringList paragraphs = {QString()};
    for (const Markup::Piece& piece : pieces) {
        const QList<QStringView> parts = piece.text.split(u'\n');
        paragraphs.last() += parts.first();
        for (const QStringView part : parts.mid(1)) {
            QString next;
            // With B open inside A at the cut, B is closed before A, and the next paragraph starts
            // with A and then B.
            for (auto tag = open.rbegin(); tag != open.rend(); ++tag) {
                paragraphs.last() += QStringLiteral("</%1>").arg((*tag)->name);
                next.prepend((*tag)->source);
            }
            paragraphs += next.append(part);
        }
        // A piece without a tag is the end of the markup.
        if (!piece.tag)
            break;
        paragraphs.last() += piece.tag->source;
        // An opening tag that nothing closes is still written, but it is not carried into the next
        // paragraph, where it would gain a closing tag it never had.
        if (closed.contains(&*piece.tag))
            open.push_back(&*piece.tag);
        else if (piece.tag->closing && !open.empty())
            open.pop_back();
    }
    return paragraphs;
}

/// Shapes a paragraph in its field, which gives the formats and the width of each unit.
LineBreaker::Paragraph measured(TextField& field, Unicode& shaper, const QString& html) {
    // The field parses the markup first, so that its runs give the format of each stretch of
    // logical text.
    field.setHtmlText(StringFunctions::makeHTMLWithSize(html, *field.defaultTextFormat().size));
    const RichText logical = field.richText();
    LineBreaker::Paragraph paragraph;
    ShapedParagraph& shaped = paragraph.shaped;
    std::vector<qsizetype> pieces;
    for (const RichText::Run& run : logical.runs())
        pieces.push_back(run.end);
    shaped = shaper.shapeParagraph(logical.text(), pieces);

    auto run = logical.runs().begin();
    qsizetype pending = 0;
    // Hands the run formats over to the shaped units through their logical sources. With runs
    // ending at 3 and 5 and sources 0, 1, 3, 4, unit 2 starts the second run: units 0 and 1 take
    // the first format, and the extra pass at i = 4 writes the rest. This relies on sources that
    // do not decrease.
    for (qsizetype i = 0; i <= shaped.size(); ++i) {
        const bool runEnds = i == shaped.size() || shaped.sources[size_t(i)] >= run->end;
        if (runEnds && i > pending) {
            paragraph.text.append(QStringView(shaped.text).mid(pending, i - pending), run->format);
            pending = i;
        }
        // A loop, because a run can have no shaped unit left and must then be skipped.
        while (i < shaped.size() && shaped.sources[size_t(i)] >= run->end)
            ++run;
    }
    // Widths are read from the shaped text in its final formats, so it has to be in the field
    // before charBoundaries is asked. `widths` keeps one entry for each unit of the text, with 0
    // for a unit that shows nothing or has no boundaries.
    field.setRichText(paragraph.text);
    const QString& text = paragraph.text.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool shows = !ShapedParagraph::showsNothing(text[i]);
        paragraph.widths.push_back(shows ? field.charBoundaries(i).value_or(QRectF()).width() : 0);
    }
    return paragraph;
}

} // namespace

void Unicode::HTMLfastUnicodeOnLines(TextField& field, const QString& text, bool justify,
                                     quint32 maxLines) {
    // Wrapping stays off afterwards too, since the breaks below are the only ones wanted.
    field.setWordWrap(false);
    field.setText(QStringLiteral(" "));
    // No boundaries for a space means nothing can be measured, so the text goes in unshaped, with
    // its tags as plain characters.
    const std::optional<QRectF> space = field.charBoundaries(0);
    if (!space) {
        field.setText(text);
        Log::debug("!!!!!!!!!!!!!!!!!!!!!!!!!!!Font is not embeded on : " + field.name());
        return;
    }

    LineBreaker breaker({.usableWidth = field.boxSize().width() - 2 * TextLayout::gutter,
                         .spaceWidth = space->width(),
                         .justify = justify,
                         .maxLines = std::max(1U, maxLines)});
    // Converted before the cut, because a BR becomes a line feed.
    const QString html = withoutStrayClosings(htmlCorrect(entersCorrection(text)));
    for (const QString& paragraph : paragraphsOf(html)) {
        breaker.add(measured(field, *this, paragraph));
    }

    RichText result;
    for (const RichText& line : breaker.lines()) {
        // Puts the separator between lines only. Comparing addresses needs lines() to refer to the
        // same stored list on each call.
        if (&line != &breaker.lines().front())
            result.append(u"\r", field.defaultTextFormat());
        result.append(line);
    }
    field.setRichText(std::move(result));
}

void Unicode::fastUnicodeOnLines(TextField& field, const QString& text) {
    HTMLfastUnicodeOnLines(field, text, false);
}

} // namespace tavelin
