/*
 * Breaks HTML into lines by trial, with the target field as the ruler: each attempt is shaped,
 * written into the field and its lines counted. UnicodeSet splits the corrected text at line
 * feeds, takes off one line after another with lineEnd and cutAt, and can widen a cut line with
 * tatweels. Cuts are positions in the logical markup, while the field sees the shaped form from
 * HTMLUnicode. What the field held before is lost, and justHTML writes the finished paragraphs
 * last.
 */
#include "content/shaping/Unicode.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

constexpr int mostTatweels = 40;

/// The index of each character of `html` that lies outside the tags.
std::vector<qsizetype> textIndexes(QStringView html) {
    std::vector<qsizetype> indexes;
    for (const Markup::Piece& piece : Markup::split(html)) {
        // The subtraction needs pieces that are views into `html` itself; a copied piece would
        // give meaningless offsets.
        for (qsizetype i = 0; i < piece.text.size(); ++i)
            indexes.push_back(piece.text.data() - html.data() + i);
    }
    return indexes;
}

/// The text before `at` with its open elements closed, and the rest with them opened again.
std::pair<QString, QString> cutAt(const QString& html, qsizetype at) {
    std::vector<Markup::Tag> open;
    for (const Markup::Piece& piece : Markup::split(QStringView(html).left(at))) {
        if (piece.tag && !piece.tag->closing)
            open.push_back(*piece.tag);
        else if (piece.tag && !open.empty())
            open.pop_back();
    }
    std::pair<QString, QString> halves{html.left(at), html.mid(at)};
    // Innermost element first: its closing tag is written first, and prepending leaves the
    // outermost opening tag in front.
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) {
        halves.first += QStringLiteral("</%1>").arg(tag->name);
        halves.second.prepend(tag->source);
    }
    return halves;
}

/// Where the first line of `html` ends; empty when all of it fits.
std::optional<qsizetype> lineEnd(const QString& html,
                                 const std::function<bool(const QString&)>& fits) {
    const std::vector<qsizetype> indexes = textIndexes(html);
    // The first character is never tested alone, so each line takes at least one and the loop in
    // UnicodeSet ends even in a very narrow field.
    for (size_t last = 1; last < indexes.size(); ++last) {
        if (fits(cutAt(html, indexes[last] + 1).first))
            continue;
        // With "ab cdef" and an overflow at e, the search passes c, finds the space at 2 and
        // returns 3, so the space stays on the first line.
        for (size_t after = last - 1; after > 0; --after) {
            if (QStringView(u",. -):").contains(html[indexes[after - 1]]))
                return indexes[after - 1] + 1;
        }
        return indexes[last];
    }
    return std::nullopt;
}

} // namespace

// A tatweel can go only between two letters that connect. The joint is picked at random, so the
// same line can come out differently on each call.
QString Unicode::stretched(const QString& line) const {
    std::vector<qsizetype> joints;
    for (const qsizetype i : textIndexes(line)) {
        if (i > 0 && (KTDfindeType(line[i - 1]) & LetterTable::JoinsFollowing) &&
            (KTDfindeType(line[i]) & LetterTable::JoinsPreceding))
            joints.push_back(i);
    }
    if (joints.empty())
        return line;
    return QString(line).insert(joints[QRandomGenerator::global()->bounded(int(joints.size()))],
                                u'\u0640');
}

void Unicode::UnicodeSet(TextField& field_txt, const QString& tex,
                         const UnicodeSetOptions& options) {
    field_txt.setMultiline(true);
    field_txt.setWordWrap(true);
    const auto fits = [&](const QString& html) {
        field_txt.setHtmlText(HTMLUnicode(html));
        return field_txt.numLines() == 1;
    };
    const auto filled = [&](const QString& line) {
        QStringList steps = {line};
        while (steps.size() <= mostTatweels && fits(steps.last()))
            steps += stretched(steps.last());
        // After an overflow the result goes back two steps: if the steps are line, s1, s2, s3 and
        // s3 overflows, s1 is taken. With fewer than three steps the index is negative and the
        // plain line is returned.
        return fits(steps.last()) ? steps.last() : steps.value(steps.size() - 3, line);
    };

    QString result;
    const auto addLine = [&](const QString& line) {
        result += QStringLiteral("<P ALIGN=\"%1\">%2</P>")
                      .arg(nameOf(*field_txt.defaultTextFormat().align), HTMLUnicode(line));
    };
    for (QString rest : htmlCorrect(entersCorrection(tex)).split(u'\n')) {
        while (const std::optional<qsizetype> end = lineEnd(rest, fits)) {
            const auto [line, after] = cutAt(rest, *end);
            // Only a line that was cut is filled; the last line of a paragraph keeps its own
            // width.
            addLine(options.justifyFlag ? filled(line) : line);
            rest = after;
        }
        addLine(rest);
    }
    justHTML(field_txt, options.shoHTML_f ? Markup::escape(result) : result, options.autoSize_F);
}

void Unicode::justHTML(TextField& field_txt, const QString& tex, bool autoSize_F) {
    field_txt.setHtmlText(tex);
    if (autoSize_F)
        field_txt.fitToText();
}

} // namespace tavelin
