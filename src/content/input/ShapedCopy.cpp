#include "content/input/ShapedCopy.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <optional>

namespace tavelin {

namespace {

/// The direction of the first letter that has one; none without such a letter.
std::optional<bool> firstLetterLeftToRight(QStringView text) {
    for (const QChar c : text) {
        if (c.direction() == QChar::DirL)
            return true;
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    }
    return std::nullopt;
}

bool holdsRightToLeft(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

quint32 halfwayToWhite(quint32 color) {
    const auto paler = [](int channel) { return (channel + 255) / 2; };
    return qRgba(paler(qRed(color)), paler(qGreen(color)), paler(qBlue(color)), 0);
}

} // namespace

ShapedCopy::ShapedCopy(TextField& field, bool shaping, QString placeholder, bool leftToRight)
    : field_(&field),
      shaping_(shaping),
      placeholder_(std::move(placeholder)),
      leftToRight_(leftToRight) {
    setDefaultTextFormat(field.defaultTextFormat());
    TextField::setWidth(field.width());
    TextField::setHeight(field.height());
    setPosition(field.position());
    setMultiline(field.multiline());
    setWordWrap(field.wordWrap());
    setBorderColor(field.borderColor());
    setBackgroundColor(field.backgroundColor());
    setMaxChars(field.maxChars());
}

void ShapedCopy::redraw() {
    const Ref<TextField> field = field_.lock();
    const bool empty = field->text().isEmpty();
    const QString& shown = empty ? placeholder_ : field->text();
    const bool password = !empty && field->displayAsPassword();
    const bool dots = password && !revealed_;
    setTextColor(empty ? halfwayToWhite(field->textColor()) : field->textColor());
    setDisplayAsPassword(dots);
    setEmbedFonts(!dots);

    // Shaping would reorder the brackets and commas of a Latin password.
    const bool persian = StringFunctions::isPersian(shown);
    const bool wanted = shaping_ || (FarsiInputCorrection::settings().detectArabic && persian);
    const bool shaped = wanted && !dots && (persian || !password);
    show(shown, shaped);
    if (!dots && !field->multiline() && overflows())
        showCut(shown, shaped);
}

void ShapedCopy::show(const QString& text, bool shaped) {
    if (shaped)
        UnicodeStatic::typedTextOnLines(*this, text, leftToRight_);
    else
        setText(text);
}

bool ShapedCopy::overflows() const {
    return numLines() > 1 || textWidth() > boxSize().width() - 2 * TextLayout::gutter;
}

void ShapedCopy::showCut(const QString& text, bool shaped) {
    // The ellipsis stands where the line ends: at its left where it reads from right to left. A
    // mark of that direction after it keeps it there, also beside a Latin word or a number. A line
    // of Latin and digits alone reads from left to right even in a right-to-left paragraph, and is
    // cut at its right: the mark before it takes a number at its start into that line, which would
    // otherwise run from right to left and leave the ellipsis beside the number's first digit.
    const auto withEllipsis = [&](const QString& cut) {
        const QString ellipsis = QStringLiteral("\u2026");
        if (!shaped)
            return cut + ellipsis;
        const bool byText = UnicodeStatic::settings().deactiveConvertor;
        const bool rightToLeft = !leftToRight_ && holdsRightToLeft(cut) &&
                                 !(byText && firstLetterLeftToRight(cut).value_or(true));
        const QChar mark(rightToLeft ? u'\u200F' : u'\u200E');
        return (rightToLeft ? cut : mark + cut) + ellipsis + mark;
    };
    const auto start = [&](qsizetype length) {
        if (length > 0 && text[length - 1].isHighSurrogate())
            --length;
        return QStringView(text).left(length).trimmed().toString();
    };
    const auto fits = [&](const QString& cut) {
        show(withEllipsis(cut), shaped);
        return !overflows();
    };
    // How many characters fit, found by halving; more never fit where fewer do not.
    qsizetype fitting = 0;
    for (qsizetype over = text.size(); over - fitting > 1;) {
        const qsizetype middle = (fitting + over) / 2;
        (fits(start(middle)) ? fitting : over) = middle;
    }
    const qsizetype wordEnd = text.left(fitting + 1).lastIndexOf(u' ');
    show(withEllipsis(start(wordEnd > 0 ? wordEnd : fitting)), shaped);
}

} // namespace tavelin
