/*
 * Puts the number on a chip and turns a click into an event with its index and answer flag; the
 * look is a matter of moving `back_` between frames.
 */
#include "screens/questions/QuestionCounterItem.h"

#include "foundation/display/Obj.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "screens/questions/QuestionEvent.h"

namespace tavelin {

QuestionCounterItem::QuestionCounterItem(quint32 index, QString name)
    : ID(index), back_(getChildByName<MovieClip>("back_mc")), number_(std::move(name)) {
    Obj::findThisClass<TextField>(this)->setText(number_);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, [this] {
        dispatchEvent(QuestionEvent(QuestionEvent::QUESTION_WANT_TO_CHANGE, int(ID), isAnswered_));
    });
}

void QuestionCounterItem::showLook(int frame) {
    if (back_->currentFrame() == frame)
        return;
    back_->gotoAndStop(frame);
    // Looked up after the move, since another frame may hold another field, which does not have
    // the number yet.
    if (const auto field = Obj::findThisClass<TextField>(back_))
        field->setText(number_);
}

} // namespace tavelin
