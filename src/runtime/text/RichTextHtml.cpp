/*
 * Turns HTML into formatted runs and back. Reading walks the pieces from Markup with a stack of
 * open elements, each holding the full format inside it, so that closing one returns to the format
 * below. Writing gives a run one flat FONT tag with just the members that differ from the base.
 * The overloads of read and written are picked by the member's type and belong in pairs: what one
 * writes, the other must read.
 */
#include "runtime/core/Numbers.h"
#include "runtime/text/Markup.h"
#include "runtime/text/RichText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

// An attribute that cannot be read changes nothing.

void read(const QString& text, std::optional<QString>& value) {
    value = text;
}
void read(const QString& text, std::optional<bool>& value) {
    // Anything but exactly "true" turns the flag off.
    value = text == u"true";
}
void read(const QString& text, std::optional<double>& value) {
    constexpr double largest = 10000;
    // A number out of range is ignored, not cut to the limit, and NaN fails the comparison too.
    if (const double number = toNumber(text); !text.isEmpty() && std::abs(number) <= largest)
        value = number;
}
void read(const QString& text, std::optional<quint32>& value) {
    // Up to six digits count and the rest is passed over; "#fff" is 0x000fff, not white.
    static const QRegularExpression color(QStringLiteral("^#([0-9a-fA-F]{1,6})"));
    if (const QRegularExpressionMatch match = color.match(text); match.hasMatch())
        value = match.capturedView(1).toUInt(nullptr, 16);
}
void read(const QString& text, std::optional<TextAlign>& value) {
    if (const std::optional<TextAlign> align = textAlignNamed(text))
        value = align;
}

QString written(const QString& value) {
    return Markup::escape(value);
}
QString written(bool value) {
    return QLatin1String(value ? "true" : "false");
}
QString written(double value) {
    return numberToText(value);
}
QString written(quint32 value) {
    return u'#' + QString::number(value, 16);
}
QString written(TextAlign value) {
    return nameOf(value);
}

/// The format inside an element; empty for an element that we do not render.
std::optional<TextFormat> formatInside(const Markup::Tag& tag, TextFormat format) {
    if (tag.name == u"b")
        format.bold = true;
    else if (tag.name == u"i")
        format.italic = true;
    else if (tag.name == u"u")
        format.underline = true;
    else if (tag.name != u"font" && tag.name != u"a" && tag.name != u"p" &&
             tag.name != u"textformat")
        return std::nullopt;

    // Taken before the attributes overwrite it: inside size 12, "+2" makes 14 and "-2" makes 10,
    // whatever the loop stored.
    const double outerSize = *format.size;
    TextFormat::forEachMember([&](const char* attribute, auto member) {
        if (const auto value = tag.attributes.find(QLatin1String(attribute));
            value != tag.attributes.end())
            read(*value, format.*member);
    });
    const QString size = tag.attributes.value(QStringLiteral("size"));
    if (size.startsWith(u'+') || size.startsWith(u'-'))
        format.size = outerSize + size.toInt();
    return format;
}

} // namespace

RichText RichText::fromHtml(QStringView html, const TextFormat& base) {
    struct Element {
        QString name;
        TextFormat format;
    };
    std::vector<Element> open = {{{}, base}};
    RichText result;
    // The end of a paragraph is a line break only when more text follows.
    int endedParagraphs = 0;
    const auto add = [&](QStringView text) {
        if (text.isEmpty())
            return;
        // Paragraphs "a" and "b" give "a", CR, "b", with nothing after the last. The pending
        // breaks are reset in the same step, so they go in once.
        result.append(QString(std::exchange(endedParagraphs, 0), u'\r'), base);
        result.append(text, open.back().format);
    };

    for (const Markup::Piece& piece : Markup::split(html)) {
        add(Markup::unescape(piece.text));
        if (!piece.tag)
            break;
        const Markup::Tag& tag = *piece.tag;
        if (tag.name == u"br") {
            add(u"\r");
        } else if (tag.closing) {
            const auto closed =
                std::find_if(open.rbegin(), open.rend(),
                             [&](const Element& element) { return element.name == tag.name; });
            if (closed != open.rend())
                open.erase(closed.base() - 1, open.end());
            endedParagraphs += tag.name == u"p" ? 1 : 0;
        } else if (std::optional<TextFormat> format = formatInside(tag, open.back().format)) {
            open.push_back({tag.name, std::move(*format)});
        }
    }
    return result;
}

QString RichText::toHtml(const TextFormat& base) const {
    QString html;
    qsizetype begin = 0;
    for (const Run& run : runs_) {
        QString attributes;
        TextFormat::forEachMember([&](const char* attribute, auto member) {
            if (run.format.*member != base.*member)
                attributes += QStringLiteral(" %1=\"%2\"")
                                  .arg(QLatin1String(attribute), written(*(run.format.*member)));
        });
        const QString text = Markup::escape(text_.mid(begin, run.end - begin));
        // Both places are filled in one pass, so a "%1" in the text itself stays as it is.
        html +=
            attributes.isEmpty() ? text : QStringLiteral("<FONT%1>%2</FONT>").arg(attributes, text);
        begin = run.end;
    }
    return html;
}

} // namespace tavelin
