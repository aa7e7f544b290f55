#include "content/text/KVTextField.h"

namespace tavelin {

KVTextField::KVTextField(quint32 color, double size, const QString& Font, TextAlign align,
                         double lineSpacing) {
    setDefaultTextFormat(
        {.font = Font, .size = size, .color = color, .align = align, .leading = lineSpacing});
    // Leading is left out of the sum below.
    const TextLayout::Line line = lineMetrics(0);
    TextField::setHeight(line.ascent + line.descent);
}

} // namespace tavelin
