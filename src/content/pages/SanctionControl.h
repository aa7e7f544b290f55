#pragma once

namespace tavelin {

/// The region gate: tells by the time zone whether the device is abroad.
class SanctionControl {
public:
    struct Settings {
        bool forceToBeForeingDebug = false;
    };
    static Settings& settings();

    /// The gate applies on iOS only, unless it was switched on for every system.
    static bool isForeign();
    static void activateSanctionForAllOSs(bool status = true);
};

} // namespace tavelin
