/*
 * Rewrites markup and JSON as plain text, mostly by regular expressions and without building a
 * tree. Where the replacement depends on the match, as for links and character codes,
 * `replaceMatches` does the copying and a callback supplies the new text. The repair of quotation
 * marks is a walk over the characters that asks `endsJsonText` whether a mark closes its text.
 */
#include "content/text/StringFunctions.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/Markup.h"

#include <QRegularExpression>

namespace tavelin {

namespace {

// `done` is the end of the last match: the text from there to the next match is copied unchanged,
// and the rest after the loop. What `replace` returns is not searched again.
template <class Replace>
QString replaceMatches(const QString& text, const QRegularExpression& pattern, Replace replace) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += replace(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

/// Whether what follows a quotation mark is what follows the end of a JSON text.
bool endsJsonText(const QString& json, qsizetype after) {
    // `\G` ties the match to `after`. Accepted are the end of the input, a closing bracket that is
    // itself followed by the end, a comma or another bracket, and a comma or colon before the
    // start of a value.
    static const QRegularExpression structure(QStringLiteral(
        R"(\G\s*(?:\z|[}\]]\s*(?:\z|[,}\]])|[,:]\s*(?:["{\[\d-]|true|false|null)))"));
    return structure.match(json, after).hasMatch();
}

} // namespace

QString StringFunctions::makeHTMLWithSize(const QString& pureHML, double defaultFontSize) {
    // Both values go into one `arg` call, so a "%1" inside the markup is not taken for a place to
    // fill.
    return QStringLiteral("<FONT SIZE=\"%1\">%2</FONT>")
        .arg(numberToText(defaultFontSize), pureHML);
}

QString StringFunctions::htmlCorrect(const QString& htm, const HtmlCorrectOptions& options) {
    return Unicode::htmlCorrect(htm, options);
}

QString StringFunctions::generateLinks(const QString& str, int linkColors) {
    // One pass, in which existing links and tags match first, so that nothing is linked twice.
    static const QRegularExpression linkable(
        QStringLiteral(R"(<a\s[^<>]*>.*?</a>|</?[a-z][^<>]*>)"
                       R"(|(?<![\w.-])(?<mail>[\w.-]+@[\w.-]*\w))"
                       R"(|(?<=[\s,^])(?<phone>[\d+-]{7,}))"
                       R"(|(?<web>(?:https?://|www)[^\s<>\[\]^"']+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression afterScheme(QStringLiteral(R"(^(https?://)(?:www\.)?)"),
                                                QRegularExpression::CaseInsensitiveOption);

    return replaceMatches(str, linkable, [&](const QRegularExpressionMatch& match) {
        const qsizetype start = match.capturedStart();
        QString shown = match.captured();
        QString target;
        if (match.hasCaptured(u"mail")) {
            target = "mailto:" + shown;
        } else if (match.hasCaptured(u"phone")) {
            // An address right after a quotation mark is left as it is.
            target = "tel:" + shown;
        } else if (match.hasCaptured(u"web") && start > 0 && str[start - 1] != u'"') {
            const bool hasScheme = shown.contains(afterScheme);
            shown.replace(afterScheme, QStringLiteral("\\1"));
            target = hasScheme ? shown : "http://" + shown;
        } else {
            // Tags and existing links come back unchanged.
            return shown;
        }
        // One `arg` call again, since addresses often hold percent codes such as "%20".
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>").arg(target, shown);
        return linkColors == -1 ? link : Markup::colorTag(linkColors) + link + "</FONT>";
    });
}

QString StringFunctions::clearHTMLTags(const QString& ReferText) {
    // A tag may run over several lines, and a "<" with no ">" after it stays.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return ReferText.isNull() ? QLatin1String("") : QString(ReferText).remove(tag);
}

QString StringFunctions::htmlCharacterEncoder(QString str) {
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&laquo;", "«"}, {"&raquo;", "»"},   {"&nbsp;", " "}, {"&lt;", "<"},   {"&gt;", ">"},
        {"&amp;", "&"},   {"&quot;", "\\\""}, {"&apos;", "'"}, {"&cent;", "¢"}, {"&pound;", "£"},
        {"&yen;", "¥"},   {"&euro;", "€"},    {"&copy;", "©"}, {"&reg;", "®"},  {"&zwnj;", " "}};
    // The table's order counts: "&lt;" is done before "&amp;", so "&amp;lt;" ends as "&lt;".
    for (const auto& [entity, text] : entities)
        str.replace(QLatin1String(entity), QString::fromUtf8(text));
    return str;
}

QString StringFunctions::clearDoubleQuartmarksOnJSON(const QString& str) {
    QString result;
    bool inText = false;
    for (qsizetype i = 0; i < str.size(); ++i) {
        // Copies the backslash and steps on, so that the character after it is copied below
        // without being examined.
        if (str[i] == u'\\' && i + 1 < str.size())
            result += str[i++];
        else if (str[i] == u'"' && inText && !endsJsonText(str, i + 1))
            result += u'\\';
        else if (str[i] == u'"')
            inText = !inText;
        result += str[i];
    }
    return result;
}

QString StringFunctions::jsonCorrector(QString oldJson) {
    // JSON allows no raw line breaks or tabs inside its texts, so they become escapes.
    return oldJson.replace(u'\n', QLatin1String(" \\n"))
        .replace(u'\r', QLatin1String(" \\r"))
        .replace(u'\t', QLatin1String("\\t"));
}

QString StringFunctions::utfToUnicode(const QString& utfString) {
    // Four hexadecimal digits always fit one `QChar`, so the conversion needs no check. Two
    // neighbouring codes can form a surrogate pair.
    static const QRegularExpression code(QStringLiteral("u([0-9a-f]{4})"),
                                         QRegularExpression::CaseInsensitiveOption);
    return replaceMatches(utfString, code, [](const QRegularExpressionMatch& match) {
        return QChar(match.capturedView(1).toUShort(nullptr, 16));
    });
}

} // namespace tavelin
