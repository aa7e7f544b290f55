#pragma once

#include "runtime/core/Callback.h"
#include "runtime/device/Positioning.h"

#include <QString>

namespace tavelin {

struct LocationStartOptions {
    /// Reserved for the optional location extension, which is engaged when this is not empty.
    QString extensionKey;
    /// On a desktop, first sets a fixed test position.
    bool DebugGPS = false;
};

/// The last known position of the device. It is 0, 0 until the first fix and is never reset.
class MyLocation {
public:
    /// Asks for the permission and starts the sensor. Harmless to repeat.
    static void start(const LocationStartOptions& options = {});
    /// A decision can be reported twice, and a request that failed can still end in a grant.
    static void getGPSPermission(Callback<> onPermissionGranted = {},
                                 Callback<> onPermissionDenied = {});

    static double GPSLatitude();
    static double GPSLongitude();
    /// To five decimal places.
    static double GPSLatitudeRound();
    static double GPSLongitudeRound();
    /// Empty until the permission has been granted.
    static Ref<PositionSensor> geo();
    static bool isOn();
    /// The flat distance in degrees from the rounded position.
    static double calculateDistance(const QString& latitude, const QString& longitude);

    static bool isProfesionalLocationSupports();
    /// False, and nothing shown, without the location extension.
    static bool openLocationSetting();
};

} // namespace tavelin
