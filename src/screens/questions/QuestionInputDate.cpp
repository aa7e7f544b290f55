/*
 * Shows an earlier answer in a three-part date field and records again on each change that the
 * field reports. A change either replaces the answer with the date in server form or removes it,
 * so a date broken while being edited leaves the question unanswered.
 */
#include "screens/questions/QuestionInputDate.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/dates/ServerDate.h"
#include "widgets/fields/PopFieldDate.h"

namespace tavelin {

QuestionInputDate::QuestionInputDate()
    : container_(getChildByName<Sprite>("date_container_mc")),
      field_(container_->getChildByName<PopFieldDate>("anser_field_mc")) {}

double QuestionInputDate::createInputs(double currentY, const Ref<FormItemViewModel>&, int) {
    field_->setUp(QStringLiteral(""),
                  isAnswered() ? ServerDate::serverDateToDate2(earlierValue()) : std::nullopt,
                  {.isArabic = Contents::lang().isArabic()});
    place(*container_, currentY);
    field_->addEventListener(Event::CHANGE, this, &QuestionInputDate::dateChanged);
    return field_->y() + field_->height();
}

QString QuestionInputDate::refusal() const {
    // One filled part is enough: a year alone is refused, while three blank parts are merely
    // unanswered.
    const bool isTyped = !(field_->yearTF->text() + field_->monthTF->text() + field_->dayTF->text())
                              .trimmed()
                              .isEmpty();
    return isTyped && !field_->date() ? QStringLiteral("date_not_recorded") : QString();
}

void QuestionInputDate::dateChanged() {
    const std::optional<Date> date = field_->date();
    const bool isComplete = !field_->yearTF->text().isEmpty() &&
                            !field_->monthTF->text().isEmpty() && !field_->dayTF->text().isEmpty();
    // A half-typed date keeps colour 1, though its answer is already gone; colour 2 waits until no
    // part is empty.
    field_->changeColor(isComplete && !date ? 2 : 1);
    record(date ? std::optional(ServerDate::dateToServerDate2(date)) : std::nullopt);
}

} // namespace tavelin
