#include "screens/questions/QuestionInputText.h"

#include "content/pages/Contents.h"
#include "content/text/TypedNumber.h"
#include "widgets/fields/PopField.h"
#include "widgets/popup/Hints.h"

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
    field_->addEventListener(PopField::RENDER, this, &QuestionInputText::textChanged);
    field_->addEventListener(Event::CHANGE, this, &QuestionInputText::editorClosed);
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
    if (kind() == QuestionKind::SecondNumber)
        return KeyboardKind::Decimal;
    return asksForNumber() ? KeyboardKind::Number : KeyboardKind::Default;
}

void QuestionInputText::openEditor() {
    // The editor would lie above a dialog.
    if (!Hints::isOpen())
        field_->activateKeyBoard();
}

QString QuestionInputText::refusal() const {
    return isRefused_ ? QStringLiteral("number_not_recorded") : QString();
}

std::optional<QString> QuestionInputText::answerFor(const QString& text) const {
    if (!asksForNumber() || !Contents::config().flag("controllInputTypes") || text.isEmpty())
        return text;
    return TypedNumber::plain(text, {.slashIsPoint = kind() == QuestionKind::SecondNumber});
}

void QuestionInputText::textChanged() {
    // An editor that only opened and closed has answered nothing.
    if (field_->text() == text_)
        return;
    text_ = field_->text();
    const std::optional<QString> answer = answerFor(text_);
    // Refused where it is typed, and not turned into some other number.
    isRefused_ = !answer;
    field_->colorChange(isRefused_ ? 2 : 1);
    record(answer);
}

void QuestionInputText::editorClosed() {
    textChanged();
    // What is recorded shows, so that a misreading of what was typed can be seen.
    if (const std::optional<QString> answer = answerFor(text_); answer && *answer != text_)
        field_->setText(*answer);
}

} // namespace tavelin
