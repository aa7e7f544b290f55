#pragma once

#include "runtime/text/TextField.h"

namespace tavelin {

/// The text of a table's box; empty and one line high at first.
class TableTextField final : public TextField {
public:
    TableTextField(quint32 color, double size, const QString& Font,
                   TextAlign align = TextAlign::Center, double lineSpacing = 0) {
        setDefaultTextFormat(
            {.font = Font, .size = size, .color = color, .align = align, .leading = lineSpacing});
        setText("1234");
        setHeight(textHeight());
        setText("");
    }
};

} // namespace tavelin
