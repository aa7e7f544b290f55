#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace tavelin {

class TextParag;

/// Takes the place of a PopField's input, and shows a text on it that cannot be edited.
class ReadOnlyText : public Sprite {
public:
    struct Style {
        bool isPersian;
        bool isOneLine;
        bool justify;
        /// A one-line number or date, which reads from left to right.
        bool leftToRight = false;
    };

    /// Moves `input` into a new ReadOnlyText that stands where it stood.
    static Ref<ReadOnlyText> around(const Ref<TextField>& input);

    void show(const QString& text, Style style);

private:
    Ref<TextField> input_;
    Ref<TextParag> paragraph_;
};

} // namespace tavelin
