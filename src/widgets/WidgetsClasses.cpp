#include "widgets/WidgetsClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "widgets/elements/LightImage.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"
#include "widgets/gestures/SliderButtonSwitcher.h"

namespace tavelin {

void registerWidgetsClasses() {
    ClassRegistry::add<Image>("appManager.displayContentElemets.Image");
    ClassRegistry::add<LightImage>("appManager.displayContentElemets.LightImage");
    ClassRegistry::add<TextParag>("appManager.displayContentElemets.TextParag");
    ClassRegistry::add<TitleText>("appManager.displayContentElemets.TitleText");
    ClassRegistry::add<SliderButtonSwitcher>("sliderMenu.SliderButtonSwitcher");
}

} // namespace tavelin
