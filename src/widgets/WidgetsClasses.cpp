#include "widgets/WidgetsClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerWidgetsClasses() {}

} // namespace tavelin
