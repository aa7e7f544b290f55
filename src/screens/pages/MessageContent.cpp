/*
 * Fills the page with the selected message and its day, sends the subject up as the page title,
 * and then tells the user manager that it was read.
 */
#include "screens/pages/MessageContent.h"

#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "screens/elements/Prose.h"
#include "screens/elements/ScreenDate.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

MessageContent::MessageContent() : message_(Manager::userManager()->getSelectedMessage()) {}

void MessageContent::setUp(const PageData& /*pageData*/) {
    const double width = Contents::config().pageRect().width();
    const auto date = getChildByName<TitleText>("date_mc");
    date->setWidth(width);
    // The date is centred on x 0: a page 600 wide puts its left edge at -300.
    date->setX(-width / 2);

    showProse(*Obj::findThisClass<TextParag>(this), message_->Body);
    date->setUp(ScreenDate::day(message_->SubmissionDateTime), {.arabicText = false});
    dispatchEvent(TitleEvent(message_->Subject));
    Manager::userManager()->messageReaded();
}

} // namespace tavelin
