#include "content/input/ShapedCopy.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "runtime/text/TextLayout.h"

namespace tavelin {

namespace {

/// Whether the first letter that has a direction reads left to right.
bool startsLeftToRight(const QString& text) {
    for (const QChar c : text) {
        if (c.direction() == QChar::DirL)
            return true;
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    }
    return false;
}

quint32 halfwayToWhite(quint32 color) {
    const auto paler = [](int channel) { return (channel + 255) / 2; };
    return qRgba(paler(qRed(color)), paler(qGreen(color)), paler(qBlue(color)), 0);
}

} // namespace

ShapedCopy::ShapedCopy(TextField& field, bool shaping, QString placeholder)
    : field_(&field), shaping_(shaping), placeholder_(std::move(placeholder)) {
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
        UnicodeStatic::typedTextOnLines(*this, text);
    else
        setText(text);
}

bool ShapedCopy::overflows() const {
    return numLines() > 1 || textWidth() > boxSize().width() - 2 * TextLayout::gutter;
}

void ShapedCopy::showCut(const QString& text, bool shaped) {
    // Shaped, a line reads right to left, so an ellipsis after Latin text would stand at its left.
    // Put before it, the ellipsis stands at the right, where the Latin text breaks off.
    const bool before = shaped && startsLeftToRight(text);
    const auto withEllipsis = [&](const QString& cut) {
        const QString ellipsis = QStringLiteral("\u2026");
        return before ? ellipsis + cut : cut + ellipsis;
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
