#include "widgets/WidgetsClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "widgets/elements/LightImage.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldBoolean.h"
#include "widgets/fields/PopFieldDate.h"
#include "widgets/fields/PopFieldTime.h"
#include "widgets/gestures/SliderButtonSwitcher.h"
#include "widgets/lists/DynamicLinks.h"
#include "widgets/lists/DynamicLinksNoList.h"
#include "widgets/lists/LinkItem.h"
#include "widgets/lists/LinkItemButtons.h"
#include "widgets/popup/PopButton.h"
#include "widgets/popup/PopMenu1.h"
#include "widgets/popup/PopMenu2.h"

namespace tavelin {

void registerWidgetsClasses() {
    ClassRegistry::add<Image>("appManager.displayContentElemets.Image");
    ClassRegistry::add<LightImage>("appManager.displayContentElemets.LightImage");
    ClassRegistry::add<TextParag>("appManager.displayContentElemets.TextParag");
    ClassRegistry::add<TitleText>("appManager.displayContentElemets.TitleText");
    ClassRegistry::add<PopButton>("popForm.PopButton");
    ClassRegistry::add<PopField>("popForm.PopField");
    ClassRegistry::add<PopFieldBoolean>("popForm.PopFieldBoolean");
    ClassRegistry::add<PopFieldDate>("popForm.PopFieldDate");
    ClassRegistry::add<PopFieldTime>("popForm.PopFieldTime");
    ClassRegistry::add<PopMenu>("popForm.PopMenu");
    ClassRegistry::add<PopMenuContenDisplay>("popForm.PopMenuContenDisplay");
    ClassRegistry::add<PopMenu1>("PopMenu1");
    ClassRegistry::add<PopMenu2>("PopMenu2");
    ClassRegistry::add<DynamicLinks>("contents.displayPages.DynamicLinks");
    ClassRegistry::add<DynamicLinksNoList>("contents.displayPages.DynamicLinksNoList");
    ClassRegistry::add<LinkItem>("contents.displayPages.LinkItem");
    ClassRegistry::add<LinkItemButtons>("contents.displayPages.LinkItemButtons");
    ClassRegistry::add<SliderButtonSwitcher>("sliderMenu.SliderButtonSwitcher");
}

} // namespace tavelin
