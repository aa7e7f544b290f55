#include "content/shaping/Unicode.h"
#include "runtime/text/Markup.h"

#include <QStringList>

#include <algorithm>

namespace tavelin {

namespace {

constexpr QLatin1String fontEnd("</FONT>");

QString sizeTag(int size) {
    return QStringLiteral("<FONT SIZE=\"%1\">").arg(std::max(1, size));
}

QString spanAsFont(QStringView span, int baseSize) {
    constexpr QLatin1String colored("<span style=\"color:#");
    if (span.startsWith(colored, Qt::CaseInsensitive))
        return QLatin1String("<FONT COLOR=\"#") + span.mid(colored.size()).toString();

    constexpr std::pair<const char*, int> sizes[] = {{"xx-small", -10}, {"x-small", -5},
                                                     {"small", -2},     {"large", 2},
                                                     {"x-large", 5},    {"xx-large", 10}};
    for (const auto& [name, step] : sizes) {
        const QString sized =
            QStringLiteral("<span style=\"font-size:%1\">").arg(QLatin1String(name));
        if (span.compare(sized, Qt::CaseInsensitive) == 0)
            return sizeTag(baseSize + step);
    }
    return QStringLiteral("<FONT>");
}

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

/// Removes the pieces from `first` on, and answers them joined last first.
QString takeReversed(QStringList& pieces, qsizetype first) {
    QString joined;
    while (pieces.size() > first)
        joined += pieces.takeLast();
    return joined;
}

} // namespace

QString Unicode::htmlCorrect(const QString& htm, const HtmlCorrectOptions& options) {
    const QString source = QString(htm).replace(QLatin1String(";\">"), QLatin1String("\">"));
    QString result;
    for (const Markup::Piece& piece : Markup::split(source)) {
        result += piece.text;
        if (piece.tag)
            result += forField(*piece.tag, options);
    }
    return result;
}

QString Unicode::HTMLUnicode(const QString& tex) {
    struct Open {
        QStringView tag;
        qsizetype firstPiece;
    };
    QString paragraph = htmlCorrect(tex);
    QStringList pieces;
    std::vector<Open> open;
    for (const Markup::Piece& piece : Markup::split(paragraph)) {
        // Shaping drops no-break spaces, which would run the words of server text together.
        const QString text =
            piece.text.toString().replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        pieces += Markup::escape(toUnicode(Markup::unescape(text)));
        if (!piece.tag)
            break;
        if (!piece.tag->closing) {
            open.push_back({piece.tag->source, pieces.size()});
            continue;
        }
        if (open.empty())
            return paragraph;
        QString element = open.back().tag.toString();
        element += takeReversed(pieces, open.back().firstPiece);
        element += piece.tag->source;
        pieces.last().prepend(element);
        open.pop_back();
    }
    return takeReversed(pieces, 0);
}

} // namespace tavelin
