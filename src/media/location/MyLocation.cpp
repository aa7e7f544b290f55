/*
 * Holds the last position, the sensor, the optional extension and the permission flows in one
 * shared object that the static functions work on. `start` asks for the permission, a grant
 * creates the sensor, and each fix from the sensor overwrites the position. The rounded values and
 * the distance are worked out from that position on each call.
 */
#include "media/location/MyLocation.h"

#include "foundation/device/DevicePrefrence.h"
#include "media/location/LocationPackaging.h"
#include "media/location/LocationPermissionFlow.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/Extensions.h"

#include <cmath>

namespace tavelin {

namespace {

constexpr GeoPosition testPosition{35.7137559, 51.4149215};

struct Location {
    GeoPosition position;
    Ref<PositionSensor> geo;
    Ref<LocationExtension> extension;
    // These references keep the flows alive while they wait for an answer.
    std::vector<Ref<LocationPermissionFlow>> flows;
};

// Several flows can be granted by one answer; one sensor serves them all.
void createSensor() {
    auto& location = service<Location>();
    if (!location.geo)
        location.geo = service<Positioning>().startSensor(
            [](GeoPosition fix) { service<Location>().position = fix; });
}

// For example, 35.7137559 becomes 3571375.59, is rounded to 3571376 and comes back as 35.71376.
double rounded(double degrees) {
    constexpr double scale = 100'000;
    return roundHalfUp(degrees * scale) / scale;
}

} // namespace

void MyLocation::start(const LocationStartOptions& options) {
    auto& location = service<Location>();
    // Stands before the early return, so a repeated call sets the test position again even while a
    // sensor exists.
    if (options.DebugGPS && DevicePrefrence::isItPC())
        location.position = testPosition;
    if (location.geo)
        return;

    Log::debug("Starting the location service");
    // Only whether the key is empty matters here. If no extension is found, the plain packaging
    // check below is used.
    if (!options.extensionKey.isEmpty())
        location.extension = findExtension<LocationExtension>();
    if (DevicePrefrence::isItPC())
        location.extension ? LocationPackaging::checkForExtension() : LocationPackaging::check();

    Log::debug("Asking for the location permission");
    getGPSPermission(&createSensor);
}

void MyLocation::getGPSPermission(Callback<> onPermissionGranted, Callback<> onPermissionDenied) {
    const auto flow =
        make<LocationPermissionFlow>(std::move(onPermissionGranted), std::move(onPermissionDenied));
    auto& flows = service<Location>().flows;
    // Finished flows are removed on the next request; those still waiting stay, as their answer
    // may yet come.
    std::erase_if(flows, [](const auto& earlier) { return !earlier->isWaiting(); });
    // The list owns the flow before it runs, because its answer can come after this function has
    // returned.
    flows.push_back(flow);
    flow->run();
}

double MyLocation::GPSLatitude() {
    return service<Location>().position.latitude;
}

double MyLocation::GPSLongitude() {
    return service<Location>().position.longitude;
}

double MyLocation::GPSLatitudeRound() {
    return rounded(GPSLatitude());
}

double MyLocation::GPSLongitudeRound() {
    return rounded(GPSLongitude());
}

Ref<PositionSensor> MyLocation::geo() {
    return service<Location>().geo;
}

bool MyLocation::isOn() {
    // One coordinate other than zero is enough. A test position counts as well, even without a
    // sensor.
    return GPSLatitude() != 0 || GPSLongitude() != 0;
}

double MyLocation::calculateDistance(const QString& latitude, const QString& longitude) {
    // From 35.71376, 51.41492 to "35.71676", "51.41892" the differences are 0.003 and 0.004, which
    // gives 0.005.
    return std::hypot(toNumber(latitude) - GPSLatitudeRound(),
                      toNumber(longitude) - GPSLongitudeRound());
}

bool MyLocation::isProfesionalLocationSupports() {
    const Ref<LocationExtension>& extension = service<Location>().extension;
    // The extension is empty until `start` has been called with a key and has found one.
    return extension && extension->isSupported();
}

bool MyLocation::openLocationSetting() {
    if (!isProfesionalLocationSupports())
        return false;
    service<Location>().extension->displayLocationSettings();
    return true;
}

} // namespace tavelin
