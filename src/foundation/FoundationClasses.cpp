/*
 * Gives this library its registration entry point, whose body is empty.
 */
#include "foundation/FoundationClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerFoundationClasses() {}

} // namespace tavelin
