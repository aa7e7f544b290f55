#include "screens/questions/QuestionInputText.h"

#include "content/pages/Contents.h"
#include "runtime/core/Numbers.h"
#include "widgets/fields/PopField.h"
#include "widgets/popup/Hints.h"

#include <cmath>

namespace tavelin {

QuestionInputText::QuestionInputText() : field_(getChildByName<PopField>("anser_field_mc")) {}

double QuestionInputText::createInputs(double currentY, const Ref<FormItemViewModel>&, int) {
    text_ = earlierValue();
    // A number keeps every character that was typed: left out, one would make another number.
    field_->setUp(QStringLiteral(""), text_,
                  {.KeyBordType = keyboard(), .restrict = QStringLiteral("")});
    place(*field_, currentY);
    keyboard_.startOnce(1, {this, &QuestionInputText::openEditor});
    // CHANGE alone would come only when the editor closes, and leave Next disabled until then.
    for (const EventType type : {PopField::RENDER, Event::CHANGE})
        field_->addEventListener(type, this, &QuestionInputText::textChanged);
    return field_->y() + field_->height();
}

void QuestionInputText::unLoad() {
    keyboard_.stop();
    QuestionBase::unLoad();
}

bool QuestionInputText::asksForNumber() const {
    return kind() == QuestionKind::Number || kind() == QuestionKind::SecondNumber;
}

KeyboardKind QuestionInputText::keyboard() const {
    // Its field reads a comma, an Arabic comma or a slash between digits as the decimal point.
    if (kind() == QuestionKind::SecondNumber)
        return KeyboardKind::Decimal;
    return asksForNumber() ? KeyboardKind::Number : KeyboardKind::Default;
}

void QuestionInputText::openEditor() {
    // The editor would lie above a dialog.
    if (!Hints::isOpen())
        field_->activateKeyBoard();
}

void QuestionInputText::textChanged() {
    // An editor that only opened and closed has answered nothing.
    if (field_->text() == text_)
        return;
    text_ = field_->text();
    const bool isRefused = asksForNumber() && Contents::config().flag("controllInputTypes") &&
                           std::isnan(toNumber(text_));
    // Refused where it is typed, and not turned into some other number.
    field_->colorChange(isRefused ? 2 : 1);
    record(isRefused ? std::nullopt : std::optional(text_));
}

} // namespace tavelin
