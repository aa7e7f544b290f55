#pragma once

#include <QSize>
#include <QString>

namespace tavelin {

/// Which system facts a run reports.
enum class DeviceProfile { Desktop, AndroidPhone, AndroidTablet, IPhone, IPad };

/// How this run was started: `service<Options>()`. Filled before anything else runs.
struct Options {
    /// The application folder; read only.
    QString appDir;
    /// The application storage folder.
    QString storageDir;
    DeviceProfile device = DeviceProfile::Desktop;
    /// The drawing area in pixels; invalid for the device's own.
    QSize size;
    /// The run counts as a debugger runtime.
    bool debug = false;
};

} // namespace tavelin
