#include "content/input/ShapedCopy.h"

#include "content/input/FarsiInputCorrection.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"

namespace tavelin {

namespace {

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
    if (wanted && !dots && (persian || !password))
        UnicodeStatic::typedTextOnLines(*this, shown);
    else
        setText(shown);
}

} // namespace tavelin
