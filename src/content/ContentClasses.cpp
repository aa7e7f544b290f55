/*
 * Registers nothing: the one function here has an empty body.
 */
#include "content/ContentClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerContentClasses() {}

} // namespace tavelin
