/*
 * Shows one tooth with its title, and the chosen answer once there is one. It reports no taps
 * itself; setUp() and updateAnswer() are called from outside.
 */
#include "screens/questions/DentalItem.h"

#include "content/text/StringFunctions.h"
#include "content/text/TextPutter.h"
#include "foundation/display/Obj.h"
#include "runtime/text/TextField.h"
#include "screens/questions/QuestionBase.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

DentalItem::DentalItem()
    : title_(Obj::get<TextField>("title_txt", getChildByName<Sprite>("title_mc"))),
      code_(getChildByName<TitleText>("answer_code_mc")),
      mark_(getChildByName("answered_mc")) {
    mark_->setVisible(false);
    // Taps then land on the tooth as a whole and not on its parts.
    setMouseChildren(false);
    setButtonMode(true);
}

void DentalItem::setUp(const Ref<FormItemViewModel>& ButtonsSubQuestoin) {
    buttonSubQuestion = ButtonsSubQuestoin;
    const QString title = withoutLineBreaks(buttonSubQuestion->Title);
    TextPutter::onTextArea(*title_, title, {.arabic = StringFunctions::isPersian(title)});

    const auto longTitle = getChildByName<TitleText>("long_title_mc");
    // The line count is known only after the title has been set, so the long form is chosen
    // afterwards and the short field emptied again.
    if (longTitle && title_->numLines() > 1) {
        TextPutter::onTextArea(*title_, {});
        getChildByName("picture_mc")->setVisible(false);
        longTitle->setUp(title);
    }
}

void DentalItem::updateAnswer(
    const Ref<FormItemSelectOptionGenerationDataViewModel>& selectedItem) {
    myAnswer = selectedItem;
    gotoAndStop(2);
    // The mark stays hidden when the art can show the answer's code.
    if (code_)
        code_->setUp(myAnswer->getTitleCode());
    else
        mark_->setVisible(true);
}

} // namespace tavelin
