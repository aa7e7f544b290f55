/*
 * Cuts markup into pieces, each a stretch of text with the tag that ends it, and decodes entities.
 * At each "<" a reader tries to make out a tag; if it cannot, the characters stay in the text.
 * Attribute values come out decoded, while the text of a piece is still as written and needs
 * unescape.
 */
#include "runtime/text/Markup.h"

namespace tavelin {

namespace {

// ASCII only, so an Arabic letter after "<" does not begin a name.
bool isLetter(QChar character) {
    return character.unicode() < 128 && character.isLetter();
}

/// Reads one tag. No step passes a "<", which keeps reading a whole text linear.
class TagReader {
public:
    explicit TagReader(QStringView text) : text_(text) {}

    std::optional<Markup::Tag> read() {
        Markup::Tag tag;
        if (take(u"<!")) {
            // A comment or doctype is read up to the next ">" and gives a tag with an empty name.
            if (!take(u"--") && name() != u"doctype")
                return std::nullopt;
            takeWhile([](QChar character) { return character != u'>'; });
        } else {
            take(u"<");
            tag.closing = take(u"/");
            tag.name = name();
            // In "a <3 b" no letter follows the "<", so the name is empty and the text stays as it
            // is.
            if (tag.name.isEmpty() || !readAttributes(tag))
                return std::nullopt;
            take(u"/");
        }
        if (!take(u">"))
            return std::nullopt;
        // The length of the source tells split where the text goes on.
        tag.source = text_.left(at_);
        return tag;
    }

private:
    bool readAttributes(Markup::Tag& tag) {
        for (skipSpaces(); at_ < text_.size() && isLetter(text_[at_]); skipSpaces()) {
            const QString key = name();
            skipSpaces();
            // An attribute without "=" makes the whole tag unreadable, and it stays text.
            if (!take(u"="))
                return false;
            skipSpaces();
            tag.attributes.insert(key, Markup::unescape(value()));
        }
        return true;
    }

    QStringView value() {
        for (const QStringView quote : {u"\"", u"'"}) {
            if (take(quote)) {
                const QStringView quoted =
                    takeWhile([&](QChar character) { return character != quote[0]; });
                // An unclosed quote has run to the next "<" or the end, where read finds no ">"
                // and gives up.
                take(quote);
                return quoted;
            }
        }
        // A slash belongs to an unquoted value, as in href=/a/b.
        return takeWhile([](QChar character) { return !character.isSpace() && character != u'>'; });
    }

    QString name() {
        if (at_ == text_.size() || !isLetter(text_[at_]))
            return {};
        const auto inName = [](QChar character) {
            return isLetter(character) || QStringView(u"0123456789:-_").contains(character);
        };
        return takeWhile(inName).toString().toLower();
    }

    void skipSpaces() {
        takeWhile([](QChar character) { return character.isSpace(); });
    }

    bool take(QStringView wanted) {
        const bool found = text_.mid(at_).startsWith(wanted);
        at_ += found ? wanted.size() : 0;
        return found;
    }

    template <class Predicate>
    QStringView takeWhile(Predicate wanted) {
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] != u'<' && wanted(text_[at_]))
            ++at_;
        return text_.mid(start, at_ - start);
    }

    QStringView text_;
    qsizetype at_ = 0;
};

/// Zero for an unknown entity.
char32_t codeOf(QStringView entity) {
    if (entity.startsWith(u'#')) {
        const bool hex = entity.startsWith(u"#x", Qt::CaseInsensitive);
        // toUInt answers 0 for text that is no number or does not fit, which counts as unknown.
        // "#x41" and "#65" both give "A".
        const uint code = entity.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
        return code <= QChar::LastValidCodePoint ? code : 0;
    }
    constexpr std::pair<QStringView, char32_t> named[] = {
        {u"lt", '<'},    {u"gt", '>'},     {u"amp", '&'},    {u"quot", '"'},    {u"apos", '\''},
        {u"nbsp", 0xA0}, {u"laquo", 0xAB}, {u"raquo", 0xBB}, {u"zwnj", 0x200C}, {u"rlm", 0x200F}};
    for (const auto& [name, code] : named) {
        if (entity == name)
            return code;
    }
    return 0;
}

} // namespace

std::vector<Markup::Piece> Markup::split(QStringView html) {
    std::vector<Piece> pieces;
    qsizetype done = 0;
    // Going on from the next character is enough after a tag too, since no tag holds a second "<".
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        if (std::optional<Tag> tag = TagReader(html.mid(at)).read()) {
            const QStringView text = html.mid(done, at - done);
            // For "a<b>c" this leaves done at 4, giving "a" with the tag b, and then "c" without a
            // tag.
            done = at + tag->source.size();
            pieces.push_back({text, std::move(tag)});
        }
    }
    // The last piece is added even when its text is empty, so the result has at least one piece.
    pieces.push_back({html.mid(done), std::nullopt});
    return pieces;
}

QString Markup::unescape(QStringView text) {
    // Long enough for "&#x10FFFF;". The bound keeps a text with many a lone "&" from being
    // searched to its end each time.
    constexpr qsizetype longestEntity = 10;
    QString result;
    qsizetype done = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        const qsizetype end = text.mid(at, longestEntity).indexOf(u';');
        if (const char32_t code = end > 0 ? codeOf(text.mid(at + 1, end - 1)) : 0) {
            result += text.mid(done, at - done);
            result += QStringView(QChar::fromUcs4(code));
            // The search stays in the source and never sees the result, so "&amp;lt;" becomes
            // "&lt;" and is not decoded twice.
            done = at + end + 1;
        }
    }
    return result += text.mid(done);
}

QString Markup::colorTag(quint32 color) {
    return QStringLiteral("<FONT COLOR=\"#%1\">").arg(color, 0, 16);
}

} // namespace tavelin
