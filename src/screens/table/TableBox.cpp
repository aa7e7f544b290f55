/*
 * Fits a text into a fixed box by lowering its font size until whole words and all lines have
 * room. Each setText runs the search afresh from the box's current upper size, so a shorter text
 * can grow again. A box that is not yet on the stage repeats the fit when it arrives, because its
 * font may change there.
 */
#include "screens/table/TableBox.h"

#include "content/shaping/UnicodeStatic.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "screens/table/TableConstants.h"
#include "screens/table/TableEvent.h"
#include "screens/table/TableTextField.h"

namespace tavelin {

namespace {

constexpr double smallestFontSize = 16;
constexpr int aheadOfOthers = 1000;

} // namespace

TableBox::TableBox(double W, double H, quint32 Color, const TableBoxOptions& options)
    : size_(W, H), vid_(options.Vid), hid_(options.Hid) {
    const TableConstants& look = TableConstants::settings();
    margin_ = options.margin.value_or(look.margin);
    if (options.isTitle) {
        fontSize_ = naturalSize_ = look.titleFontSize;
        field_ = make<TableTextField>(look.Color_TitleText, fontSize_, look.fontName);
    } else {
        fontSize_ = naturalSize_ = look.contentFontSize;
        field_ = make<TableTextField>(look.Color_ContentText, fontSize_, look.contentFontName);
        addEventListener(MouseEvent::CLICK, this, [this] {
            dispatchEvent(TableEvent(TableEvent::TABLE_SELECTED, vid_, hid_, text_));
        });
    }
    // A finger that rolls from the text onto the background has still tapped the box.
    setMouseChildren(false);
    addChild(field_)->setWidth(W - 2 * margin_);
    setColor(Color);
    setText(options.Text);
}

void TableBox::setColor(quint32 color) {
    const QRectF whole({}, size_);
    graphics().clear();
    // The unseen fill reaches over the margin, so that a tap there still hits the box.
    graphics().fillRect(whole, rgb(0, 0));
    graphics().fillRect(whole.adjusted(margin_, margin_, -margin_, -margin_), rgb(color));
}

void TableBox::setTextColor(quint32 color) {
    field_->setTextColor(color);
    setText(text_);
}

void TableBox::setText(const QString& text) {
    text_ = text;
    // Cut short, two titles that begin alike could not be told apart.
    textSize_ = fontSize_;
    // From 25 this tries 25, 24 and so on down to 16, and keeps 16 even if that does not fit.
    while (!layOut(textSize_) && textSize_ > smallestFontSize)
        --textSize_;

    // In a box 50 high with margin 2, the text area is 46: a text 30 high gets a field of 32 at y
    // 9.
    field_->setHeight(std::min(field_->textHeight() + 2, textAreaHeight()));
    field_->setY(margin_ + (textAreaHeight() - field_->height()) / 2);
    if (!stage())
        addEventListener(Event::ADDED_TO_STAGE, this, &TableBox::joinedStage, aheadOfOthers);
}

/// Whether the text fits at that size without a word being broken.
bool TableBox::layOut(double size) {
    field_->setDefaultTextFormat({.size = size});
    field_->setWordWrap(false);
    // With each word on its own line and no wrapping, the text width is that of the widest word.
    field_->setText(UnicodeStatic::convert(text_).replace(u' ', u'\n'));
    const bool wordsFit = field_->textWidth() + textPadding <= field_->width();

    // The real text goes in only after the words are measured, and the height is judged on it.
    UnicodeStatic::fastUnicodeOnLines(*field_, text_);
    return wordsFit && field_->textHeight() + 2 <= textAreaHeight();
}

void TableBox::fitTogether(const std::vector<Ref<TableBox>>& boxes) {
    double least = TableConstants::settings().titleFontSize;
    for (const Ref<TableBox>& box : boxes) {
        // Starting from the natural size undoes the limit of an earlier call. Boxes that need 25,
        // 21 and 18 all end with 18 as their upper size, which later texts keep too.
        box->fontSize_ = box->naturalSize_;
        box->setText(box->text_);
        least = std::min(least, box->textSize_);
    }
    for (const Ref<TableBox>& box : boxes) {
        box->fontSize_ = least;
        box->setText(box->text_);
    }
}

void TableBox::joinedStage() {
    removeEventListener(Event::ADDED_TO_STAGE, this, &TableBox::joinedStage);
    // The language gives its font to a field that announces itself.
    field_->dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
    setText(text_);
}

} // namespace tavelin
