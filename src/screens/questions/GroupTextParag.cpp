#include "screens/questions/GroupTextParag.h"

#include "foundation/display/Obj.h"
#include "widgets/elements/TextParag.h"

namespace tavelin {

GroupTextParag::GroupTextParag(int paragIndex)
    : divider_(getChildByName("devider_mc")), paragraph_(Obj::findThisClass<TextParag>(this)) {
    if (divider_)
        divider_->setVisible(paragIndex != 0);
}

void GroupTextParag::setText(const QString& value) {
    // A paragraph's height covers only the text before the first line break.
    paragraph_->setUp(value.simplified());
}

void GroupTextParag::setWidth(double width) {
    paragraph_->setWidth(width);
    if (divider_)
        divider_->setWidth(width);
}

double GroupTextParag::height() const {
    return paragraph_->height();
}

} // namespace tavelin
