#pragma once

#include "runtime/text/TextFormat.h"

namespace tavelin {

enum class KeyboardKind { Default, Number, Decimal, Phone, Email, Url };
enum class ReturnKeyLabel { Default, Done, Go, Next, Search };

/// How a NativeEditor looks and what it accepts. It never corrects or capitalises by itself.
struct EditorSettings {
    bool multiline = false;
    /// Shows dots, and keeps to one line.
    bool password = false;
    bool editable = true;
    /// These two limit what is typed or pasted, not what is set. See AllowedCharacters.
    QString restrict;
    int maxChars = 0;
    KeyboardKind keyboard = KeyboardKind::Default;
    ReturnKeyLabel returnKey = ReturnKeyLabel::Default;
    double fontSize = 12;
    bool bold = false;
    quint32 color = 0;
    TextAlign align = TextAlign::Center;
    /// A tap leaves the caret after the last character, for a short text that is typed whole.
    bool caretAtEnd = false;
};

} // namespace tavelin
