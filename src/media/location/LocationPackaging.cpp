/*
 * Compares the packaging descriptor of the application with the entries that positioning needs and
 * logs a hint where some are absent. Nothing is changed or returned, so a caller goes on either
 * way.
 */
#include "media/location/LocationPackaging.h"

#include "content/text/StringFunctions.h"
#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Log.h"
#include "runtime/device/Extensions.h"

#include <QStringList>

namespace tavelin {

namespace {

constexpr auto androidHint = "You have to add below permisions on the Android manifest:";
constexpr auto iOSHint = "Add below permition to <InfoAdditions> tag for iOS versions";

QString androidPermission(const char* name) {
    return QStringLiteral(R"(<uses-permission android:name="android.permission.%1"/>)").arg(name);
}

// Spaces and tabs are removed from both sides, so indentation does not matter. The group is logged
// as a whole: when only the coarse permission is absent, the hint lists the fine one too.
void require(const QStringList& entries, const QString& hint) {
    const QString descriptor =
        StringFunctions::clearSpacesAndTabs(DevicePrefrence::appDescriptorText());
    const auto declared = [&](const QString& entry) {
        return descriptor.contains(StringFunctions::clearSpacesAndTabs(entry));
    };
    if (!std::all_of(entries.begin(), entries.end(), declared))
        Log::debug(hint + '\n' + entries.join('\n'));
}

} // namespace

void LocationPackaging::check() {
    require(
        {androidPermission("ACCESS_FINE_LOCATION"), androidPermission("ACCESS_COARSE_LOCATION")},
        androidHint);
    // These four lines form a single entry, so a descriptor with just one of the two keys still
    // gets the hint.
    require({"<key>NSLocationAlwaysUsageDescription</key>\n"
             "<string>The application needs your location</string>\n"
             "<key>NSLocationWhenInUseUsageDescription</key>\n"
             "<string>The application needs your location</string>"},
            iOSHint);
}

void LocationPackaging::checkForExtension() {
    check();
    require({androidPermission("INTERNET")}, androidHint);
    require({QStringLiteral("<extensionID>%1</extensionID>").arg(LocationExtension::className)},
            "The location extension has to be declared:");
    // Two separate entries, which need not stand next to each other.
    require({"<key>UIRequiredDeviceCapabilities</key>", "<string>location-services</string>"},
            iOSHint);
}

} // namespace tavelin
