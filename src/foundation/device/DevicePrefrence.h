#pragma once

#include "runtime/core/Callback.h"

#include <QDomDocument>
#include <QString>

namespace tavelin {

/// Answers every question about the device and the application package.
class DevicePrefrence {
public:
    struct Settings {
        /// In inches; they count only until `isTablet` is first asked.
        double tabletMinimomWidth = 5;
        double tabletMinimomHeight = 4;
    };
    static Settings& settings();

    // The platform. No answer changes during a run.

    static bool isIOS();
    static bool isAndroid();
    static bool isItPC();
    static bool isPC() { return isItPC(); }
    static bool isWindows();
    static bool isMac();
    /// Has an effect only before `isIOS` is first asked.
    static void itIsNotIOS();
    static bool isDebuggingMode();
    static bool isTablet();
    static QString getDeviceModel();
    static QString getDeviceName();
    static QString getDeviceVersion();
    /// The runtime's major version; infinity when its version text has another form.
    static double platformVersion();
    static void systemIdleMode(bool KeepAwake);

    // The package. A missing or broken descriptor raises a RuntimeError.

    /// The packaging descriptor without comments and without the attributes of its root.
    static QDomDocument appDescriptor();
    /// The same as text, for callers that search it.
    static QString appDescriptorText();
    static bool isLandScape();
    static bool isPortrait();
    static bool isFullScreen();
    static QString appID();
    /// The last part of the dotted id.
    static QString appIDName();
    static QString appName();
    static QString appVersion();
    static QString publisherID();
};

} // namespace tavelin
