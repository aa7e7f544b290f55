/*
 * Wraps an input in a sprite and picks one of three ways to show a text: one line, a Persian
 * paragraph, or plain text.
 */
#include "widgets/fields/ReadOnlyText.h"

#include "content/text/TextPutter.h"
#include "widgets/elements/TextParag.h"

namespace tavelin {

Ref<ReadOnlyText> ReadOnlyText::around(const Ref<TextField>& input) {
    auto holder = input->parent()->addChild(make<ReadOnlyText>());
    // The position is copied before the input's own is cleared: an input at (40, 10) leaves the
    // holder there and itself sits at (0, 0).
    holder->setPosition(input->position());
    holder->input_ = holder->addChild(input);
    input->setPosition({});
    return holder;
}

void ReadOnlyText::show(const QString& text, Style style) {
    if (style.isOneLine) {
        TextPutter::OnButton(*input_, text,
                             {.arabic = style.isPersian,
                              .replaceWithBitmap = true,
                              .arabicNumber = true,
                              .leftToRight = style.leftToRight});
    } else if (style.isPersian) {
        // Made at the first Persian paragraph and reused by later calls.
        if (!paragraph_)
            paragraph_ = addChild(make<TextParag>(0, input_));
        paragraph_->setUp(text, {.align = style.justify, .addScroller = false});
    } else {
        input_->setText(text);
    }
}

} // namespace tavelin
