#pragma once

#include "runtime/text/TextField.h"

namespace tavelin {

/// An empty field, one line high, for code that has no field from the art.
class KVTextField : public TextField {
public:
    explicit KVTextField(quint32 color = 0, double size = 20,
                         const QString& Font = QStringLiteral("B Yekan Regular"),
                         TextAlign align = TextAlign::Center, double lineSpacing = 0);
};

} // namespace tavelin
