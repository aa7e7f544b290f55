/*
 * Puts one shared shaper and one shared cache behind static calls. Each call first asks whether
 * its text shapes at all, from the settings or from the text's own script, and otherwise shows it
 * unshaped. Cached results are found in two steps: textID gives a short key that texts can share,
 * and sourceOf gives the full text and settings that the entry must match. A field's format and
 * width go into the key, so they must be set before its text is laid out.
 */
#include "content/shaping/UnicodeStatic.h"

#include "content/shaping/ShapedTextCache.h"
#include "content/text/StringFunctions.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

constexpr double autoSizeMargin = 10;

// Held as a service, so all callers share it. `cache` stays null until cache() or switchStore
// fills it.
struct ShaperState {
    Unicode shaper;
    Ref<ShapedTextCache> cache;
};

/// Set for the current language: where shaping is off for it, a text that shapes all the same
/// takes the direction of its first letter.
Unicode& shaper(bool leftToRight = false) {
    // The direction is set again on every call, so a left-to-right request does not leak into the
    // next text. Use the reference before asking for the shaper again.
    Unicode& shaper = service<ShaperState>().shaper;
    if (leftToRight)
        shaper.setDirection(Unicode::Direction::LeftToRight);
    else
        shaper.setDirectionByText(UnicodeStatic::settings().deactiveConvertor);
    return shaper;
}

ShapedTextCache& cache() {
    // Made on first use, so a switchStore that comes earlier decides the store and the default one
    // is not opened.
    Ref<ShapedTextCache>& current = service<ShaperState>().cache;
    if (!current)
        current = make<ShapedTextCache>(QStringLiteral("unicodTextTemp"));
    return *current;
}

bool shapes(const QString& text) {
    const UnicodeStatic::Settings& settings = UnicodeStatic::settings();
    return settings.detectArabicScript ? StringFunctions::isPersian(text)
                                       : !settings.deactiveConvertor;
}

/// Marks results of the current rules of order, letters and justification; a store from before
/// them holds others.
constexpr QLatin1String rulesOfOrder("bidi,letters,commas,gaps");

/// What a cached result depends on beyond its id.
QString sourceOf(const QString& text, const QString& options) {
    // A changed setting changes this string, so older entries no longer match and need not be
    // deleted.
    const Unicode::Settings& sets = Unicode::settings();
    return QStringList{rulesOfOrder,
                       // Marked where the text decides its direction, so that the others keep
                       // theirs.
                       UnicodeStatic::settings().deactiveConvertor ? options + ",byText" : options,
                       sets.estesna, sets.forceToEnglish,
                       QString::number(sets.convertToArabicNumber),
                       QString::number(sets.smartTextAlign), text}
        .join(u'\n');
}

QString zipTheText(QStringView text) {
    // The order of characters does not count: "ab" and "ba" both give 195. textID can therefore
    // collide, which the comparison with sourceOf makes up for.
    quint32 sum = 0;
    for (const QChar unit : text)
        sum += unit.unicode();
    return QString::number(sum);
}

// Adds lines until the field has to scroll, then leaves out the one that was too many: a field
// that shows three lines scrolls at the fourth and gives 3. The text of the field is overwritten.
// Lines without height would never cause scrolling, so they end the loop at once with 0, which
// HTMLfastUnicodeOnLines raises to 1.
quint32 linesThatFit(TextField& field) {
    field.setText(QStringLiteral("-"));
    while (field.maxScrollV() == 1 && field.lineMetrics(0).height() > 0)
        field.setText(field.text() + QLatin1String("\n-"));
    return quint32(field.numLines() - 1);
}

void placeUnshaped(TextField& field, const QString& html, bool justify) {
    field.setWordWrap(true);
    field.setHtmlText(html);
    // A right-aligned field becomes justified with `justify` and left-aligned without it; a
    // centred one stays centred. The new alignment also replaces the field's default, so a later
    // call starts from it.
    TextAlign align = *field.defaultTextFormat().align;
    if (justify && align != TextAlign::Center)
        align = TextAlign::Justify;
    else if (align == TextAlign::Right)
        align = TextAlign::Left;
    field.setTextFormat({.align = align});
    field.setDefaultTextFormat({.align = align});
}

void placeOnLines(TextField& field, const QString& plain, const QString& html,
                  bool leftToRight = false) {
    field.setMultiline(true);
    field.setWordWrap(true);
    // `plain` decides whether to shape and is what an unshaped field shows; only the shaping path
    // reads `html`. That path turns word wrap off again.
    if (shapes(plain) && field.embedFonts())
        shaper(leftToRight).fastUnicodeOnLines(field, html);
    else
        field.setText(plain);
}

} // namespace

QString UnicodeStatic::convert(const QString& str, const ConvertOptions& options) {
    if (!shapes(str))
        return str;
    if (str.isEmpty())
        return QLatin1String("");
    // Digits are changed after shaping, on the line in its final order.
    const auto shaped = [&] {
        const QString line = shaper(options.leftToRight).toUnicode(str);
        return options.arabicNumber ? arabicNumber(line) : line;
    };
    if (!options.useCash)
        return shaped();

    const QString id = textID(nullptr, str);
    // The options are part of the source, so the same text with other digits or another direction
    // is not mistaken for this one: both options on give "1,ltr".
    const QString source =
        sourceOf(str, QString::number(options.arabicNumber) + (options.leftToRight ? ",ltr" : ""));
    if (const std::optional<QString> known = cache().find(id, source))
        return *known;
    QString result = shaped();
    cache().keep(id, source, result);
    return result;
}

void UnicodeStatic::htmlText(TextField& target, const QString& tx, const HtmlTextOptions& options) {
    target.setMultiline(true);
    // Must come before any layout, because the measuring overwrites the field's text. It also
    // takes the place of `options.maxLines`.
    const quint32 maxLines = options.splitIfToLong ? linesThatFit(target) : options.maxLines;
    const QString html = QString(tx)
                             .replace(QLatin1String("[["), QLatin1String("<"))
                             .replace(QLatin1String("]]"), QLatin1String(">"));
    const auto layOut = [&] {
        shaper().HTMLfastUnicodeOnLines(target, html, options.justify, maxLines);
    };

    if (!shapes(tx)) {
        placeUnshaped(target, html, options.justify);
    } else if (!options.useCash || !target.embedFonts()) {
        layOut();
    } else {
        // Rich text records only where it differs from its field, so a text with colours of its
        // own is right for fields of one colour alone.
        const quint32 color = html.contains(u"color", Qt::CaseInsensitive) ? target.textColor() : 0;
        const QString source =
            sourceOf(tx, QStringLiteral("%1,%2").arg(options.justify).arg(color));
        const QString id = textID(&target, tx, maxLines);
        if (const std::optional<QString> known = cache().find(id, source)) {
            // The stored markup already holds its line breaks; wrapping could break those lines
            // again.
            target.setWordWrap(false);
            target.setHtmlText(*known);
        } else {
            layOut();
            // Keeps what the field holds after layout, so a later hit needs neither shaping nor
            // measuring.
            cache().keep(id, source, target.htmlText());
        }
    }
    // Comes last, since the height is known only once the final text is in the field.
    if (options.autoSize)
        target.setHeight(target.textHeight() + autoSizeMargin);
}

void UnicodeStatic::fastUnicodeOnLines(TextField& target, const QString& tx, bool autoSize) {
    placeOnLines(target, tx, tx);
    if (autoSize) {
        target.setHeight(target.textHeight() + autoSizeMargin);
        // The field is now as high as its text, which leaves nothing to scroll.
        target.setMouseWheelEnabled(false);
    }
}

void UnicodeStatic::typedTextOnLines(TextField& target, const QString& tx, bool leftToRight) {
    // Escaped for the shaping path, which parses markup; the raw text serves the path that does
    // not, where escapes would show.
    placeOnLines(target, tx, Markup::escape(tx), leftToRight);
}

QString UnicodeStatic::revertConvert(const QString& unicodeText) {
    return shaper().revertConvert(unicodeText);
}

QString UnicodeStatic::textID(const TextField* yourTextField, const QString& tex,
                              quint32 textMaxLine) {
    const TextFormat format =
        yourTextField ? yourTextField->defaultTextFormat() : TextFormat::standard();
    const QSizeF box = yourTextField ? yourTextField->boxSize() : TextField::standardBox;
    // For an odd length the second half is the longer one: 5 characters split into 2 and 3.
    const qsizetype half = tex.size() / 2;
    return QStringList{numberToText(box.width()),
                       QString::number(tex.size()),
                       tex.left(20),
                       tex.right(5),
                       zipTheText(QStringView(tex).mid(half)),
                       zipTheText(QStringView(tex).left(half)),
                       numberToText(*format.size),
                       *format.font + (*format.bold ? "true" : "false"),
                       QString::number(textMaxLine)}
        .join(u',');
}

void UnicodeStatic::resetTemp() {
    cache().reset();
}

void UnicodeStatic::clearMyTemp(const QString& cashID) {
    const QString name = cashID.isNull() ? cache().storeName() : cashID;
    // The cache in use is emptied as well, or its entries in memory would outlive the cleared
    // store.
    if (name == cache().storeName())
        cache().reset();
    KeyValueStore::named(name).clear();
    KeyValueStore::named(name).flush();
}

void UnicodeStatic::switchStore(const QString& cashID) {
    auto& state = service<ShaperState>();
    // Entries not yet written would be lost with the old cache. The member is tested directly,
    // because cache() would create a default one just to write it.
    if (state.cache)
        state.cache->write();
    state.shaper = Unicode();
    state.cache = make<ShapedTextCache>(cashID);
}

} // namespace tavelin
