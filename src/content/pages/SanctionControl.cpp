#include "content/pages/SanctionControl.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Date.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

constexpr int homeWinterOffset = 210;
constexpr int homeSummerOffset = 270;

struct Gate {
    SanctionControl::Settings settings;
    bool onAllSystems = false;
};

} // namespace

SanctionControl::Settings& SanctionControl::settings() {
    return service<Gate>().settings;
}

bool SanctionControl::isForeign() {
    if (settings().forceToBeForeingDebug)
        return true;
    const int offset = Date::now().offset();
    return (service<Gate>().onAllSystems || DevicePrefrence::isIOS()) &&
           offset != homeWinterOffset && offset != homeSummerOffset;
}

void SanctionControl::activateSanctionForAllOSs(bool status) {
    service<Gate>().onAllSystems = status;
}

} // namespace tavelin
