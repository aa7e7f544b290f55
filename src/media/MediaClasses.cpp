/*
 * Defines a registration function whose body is empty.
 */
#include "media/MediaClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerMediaClasses() {}

} // namespace tavelin
