/*
 * Fills the class registry before the start, because `Host::start` receives the application only
 * as a name.
 */
#include "screens/Launch.h"

#include "runtime/host/Host.h"
#include "screens/ScreensClasses.h"
#include "shell/ShellClasses.h"
#include "widgets/WidgetsClasses.h"

namespace tavelin {

StageView& launchTavelin() {
    registerWidgetsClasses();
    registerShellClasses();
    registerScreensClasses();
    return Host::start("Tavelin");
}

} // namespace tavelin
