#include "shell/ShellClasses.h"

#include "runtime/core/ClassRegistry.h"

namespace tavelin {

void registerShellClasses() {}

} // namespace tavelin
