#include "widgets/WidgetsClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "widgets/gestures/SliderButtonSwitcher.h"

namespace tavelin {

void registerWidgetsClasses() {
    ClassRegistry::add<SliderButtonSwitcher>("sliderMenu.SliderButtonSwitcher");
}

} // namespace tavelin
