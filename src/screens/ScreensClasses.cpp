#include "screens/ScreensClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerScreensClasses() {}

} // namespace tavelin
