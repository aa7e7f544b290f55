#include "screens/questions/GozineItem.h"

#include "foundation/display/Obj.h"
#include "runtime/art/Theme.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "screens/questions/GozineEvent.h"
#include "widgets/elements/TextParag.h"

namespace tavelin {

namespace {

/// Between the text and the button's upper and lower edge, at the least.
constexpr double rim = 3;

} // namespace

GozineItem::GozineItem()
    : area_(getChildByName("area_mc")), paragraph_(Obj::findThisClass<TextParag>(this, true)) {
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &GozineItem::tapped);
}

void GozineItem::tapped() {
    // A double tap would choose the option and take it back at once.
    if (!taps_.take())
        return;
    dispatchEvent(GozineEvent(GozineEvent::GOZINE_SELECTED, this));
}

void GozineItem::setUp(const Ref<Option>& gozineData,
                       const Ref<FormItemViewModel>& buttonsSubQuestoin) {
    data = gozineData;
    if (buttonsSubQuestoin)
        data->myQuestion = buttonsSubQuestoin->Id;
    changeTitle(title());
}

void GozineItem::changeTitle(const QString& newTitle) {
    const double room = height() - 2 * rim;
    const auto fits = [&](bool mayScroll) {
        // Uncaptured, the text of a button costs no painting until it is scrolled into view.
        paragraph_->setUp(newTitle.simplified(), {.addScroller = mayScroll, .userBitmap = false});
        return paragraph_->getTextField()->textHeight() <= room;
    };
    // A long text is first made smaller, and only then scrolls inside the button.
    paragraph_->increase(0);
    bool scrolls = false;
    if (!fits(false)) {
        const std::optional<double> small = service<Theme>().measure("small");
        paragraph_->changeFontSize(toInt32(required(small, "The small type size")));
        scrolls = !fits(false) && !fits(true);
    }
    paragraph_->setY(
        scrolls ? rim
                : std::round((height() - paragraph_->getTextField()->textHeight()) / 2) - rim);
    // As one hit area, it still takes a tap that slips from the text onto the background.
    setMouseChildren(scrolls);
}

} // namespace tavelin
