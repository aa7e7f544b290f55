/*
 * Turns loose HTML into the tags a field uses, and shapes a paragraph without losing its
 * formatting. htmlCorrect rewrites tags one by one, and withoutStrayClosings drops closings that
 * have no opening. HTMLUnicode starts from htmlCorrect, takes the tags out, shapes the bare text
 * as a whole, and puts the tags back around the units in display order. Letters can thus join
 * across a tag, and an element whose text is split by reordering is written more than once.
 */
#include "content/shaping/Unicode.h"
#include "runtime/text/Markup.h"

#include <QStringList>

#include <algorithm>

namespace tavelin {

namespace {

constexpr QLatin1String fontEnd("</FONT>");

// Small steps can pass below zero: a base size of 8 with xx-small gives -2, which becomes 1.
QString sizeTag(int size) {
    return QStringLiteral("<FONT SIZE=\"%1\">").arg(std::max(1, size));
}

QString spanAsFont(QStringView span, int baseSize) {
    constexpr QLatin1String colored("<span style=\"color:#");
    // Only the start of the tag is matched; the colour digits, the quote and the bracket after the
    // # are carried over as they stand.
    if (span.startsWith(colored, Qt::CaseInsensitive))
        return QLatin1String("<FONT COLOR=\"#") + span.mid(colored.size()).toString();

    constexpr std::pair<const char*, int> sizes[] = {{"xx-small", -10}, {"x-small", -5},
                                                     {"small", -2},     {"large", 2},
                                                     {"x-large", 5},    {"xx-large", 10}};
    for (const auto& [name, step] : sizes) {
        // The whole tag must match, so a span with a further attribute or style gets no size.
        const QString sized =
            QStringLiteral("<span style=\"font-size:%1\">").arg(QLatin1String(name));
        if (span.compare(sized, Qt::CaseInsensitive) == 0)
            return sizeTag(baseSize + step);
    }
    // A span without a known style still becomes a FONT, because its closing tag is turned into a
    // FONT closing in any case.
    return QStringLiteral("<FONT>");
}

// The order of the tests matters, since most of them look only at the start of the name. A tag
// that none of them catches passes through unchanged.
QString forField(const Markup::Tag& tag, const HtmlCorrectOptions& options) {
    const auto begins = [&](QStringView prefix) { return tag.name.startsWith(prefix); };
    if (begins(u"div") || tag.name.isEmpty())
        return {};
    if (begins(u"br"))
        return QStringLiteral("\n");
    if (begins(u"a")) {
        QString link = tag.closing ? QStringLiteral("</A>") : "<A" + tag.source.mid(2).toString();
        if (options.linkColor == -1)
            return link;
        // The colour goes outside the link: its FONT opens before the A and closes after it.
        return tag.closing ? link + fontEnd : Markup::colorTag(options.linkColor) + link;
    }
    if (begins(u"p")) {
        if (!options.replacePwithEnter)
            return {};
        return tag.closing ? QStringLiteral("\n") : tag.source.toString();
    }
    if (tag.closing && (tag.name == u"strong" || tag.name == u"span"))
        return fontEnd;
    if (tag.source.compare(u"<strong>", Qt::CaseInsensitive) == 0)
        return sizeTag(options.fontSizeIs + 5);
    if (!tag.closing && begins(u"span"))
        return spanAsFont(tag.source, options.fontSizeIs);
    return tag.source.toString();
}

} // namespace

QString Unicode::htmlCorrect(const QString& htm, const HtmlCorrectOptions& options) {
    // A style that ends in a semicolon would fail the exact comparison in spanAsFont and leave a
    // semicolon inside a colour.
    const QString source = QString(htm).replace(QLatin1String(";\">"), QLatin1String("\">"));
    QString result;
    for (const Markup::Piece& piece : Markup::split(source)) {
        result += piece.text;
        if (piece.tag)
            result += forField(*piece.tag, options);
    }
    return result;
}

QString Unicode::withoutStrayClosings(const QString& html) {
    QString result;
    // Depth alone decides: in the sequence closing, opening, closing, the first is dropped and the
    // other two stay. Openings that are never closed are kept.
    qsizetype open = 0;
    for (const Markup::Piece& piece : Markup::split(html)) {
        result += piece.text;
        if (!piece.tag)
            break;
        if (piece.tag->closing && open == 0)
            continue;
        open += piece.tag->closing ? -1 : 1;
        result += piece.tag->source;
    }
    return result;
}

QString Unicode::HTMLUnicode(const QString& tex) {
    // Both are views into `paragraph`, which must stay unchanged until the result is built.
    struct Element {
        QStringView opening, closing;
    };
    QString paragraph = htmlCorrect(tex);
    std::vector<Element> elements;
    std::vector<size_t> open;
    // Each piece of text, with the elements around it from the outside in.
    std::vector<std::vector<size_t>> around;
    // Where each piece starts in `plain`. `pieceOf` leads from a character of `plain` to its
    // piece, and `around` from the piece to its elements.
    std::vector<qsizetype> pieces;
    std::vector<size_t> pieceOf;
    QString plain;
    for (const Markup::Piece& piece : Markup::split(paragraph)) {
        const QString text = Markup::unescape(piece.text);
        pieces.push_back(plain.size());
        pieceOf.insert(pieceOf.end(), size_t(text.size()), around.size());
        around.push_back(open);
        plain += text;
        if (!piece.tag)
            break;
        if (!piece.tag->closing) {
            open.push_back(elements.size());
            elements.push_back({piece.tag->source, {}});
        } else if (open.empty()) {
            // Closes nothing: dropped, and the paragraph is shaped all the same.
            continue;
        } else {
            elements[open.back()].closing = piece.tag->source;
            open.pop_back();
        }
    }
    // An element that is never closed is not written.
    for (std::vector<size_t>& elementsAround : around)
        std::erase_if(elementsAround, [&](size_t e) { return elements[e].closing.isNull(); });

    const ShapedParagraph shaped = shapeParagraph(plain, pieces);
    QString result;
    QString run;
    std::vector<size_t> inside;
    // Writes the pending run inside the old elements, then changes only what differs. Going from
    // elements 0, 1 to 0, 2 closes 1 and opens 2, while 0 stays open.
    const auto enter = [&](const std::vector<size_t>& wanted) {
        result += Markup::escape(std::exchange(run, QString()));
        const auto kept = std::ranges::mismatch(inside, wanted).in1 - inside.begin();
        while (qsizetype(inside.size()) > kept) {
            result += elements[inside.back()].closing;
            inside.pop_back();
        }
        for (auto e = wanted.begin() + kept; e != wanted.end(); ++e) {
            result += elements[*e].opening;
            inside.push_back(*e);
        }
    };
    for (const qsizetype unit : shaped.lineOrder(0, shaped.size())) {
        if (ShapedParagraph::showsNothing(shaped.text[unit]))
            continue;
        // From the shaped unit to its logical character, then to the piece, then to the elements
        // around it.
        const std::vector<size_t>& wanted = around[pieceOf[size_t(shaped.sources[size_t(unit)])]];
        if (wanted != inside)
            enter(wanted);
        run += shaped.shown(unit);
    }
    // Without this the last run would be missing and its elements would stay open, even for text
    // without tags.
    enter({});
    return result;
}

} // namespace tavelin
