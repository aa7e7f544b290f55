/*
 * Answers questions about the platform, the device and the package from facts that the runtime
 * supplies. Platform checks search the operating system's name for a word; device details come
 * from an optional extension, with a substitute text where there is none; package details come
 * from the packaging descriptor, partly by entry name and partly by searching a cleaned copy of
 * its text. The iOS and tablet answers and the cleaned descriptor are worked out on first use and
 * kept in shared services.
 */
#include "foundation/device/DevicePrefrence.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Extensions.h"
#include "runtime/device/PackagingDescriptor.h"
#include "runtime/device/SystemFacts.h"
#include "runtime/device/WakeLock.h"
#include "runtime/io/Xml.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace tavelin {

namespace {

/// What is settled by its first reading.
struct Answers {
    // Empty means not asked yet, which is different from a settled `false`.
    std::optional<bool> iOS;
    std::optional<bool> tablet;
};

struct CleanDescriptor {
    CleanDescriptor() : text(service<PackagingDescriptor>().text()) {
        // Comments go first: one at the start of the text would match the next pattern as if it
        // were a tag, and `isLandScape` and its like would find settings that are commented out.
        text.remove(
            QRegularExpression("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption));
        // `^` matches only at the start of the text, so just the first tag loses its attributes:
        // `<application a="1">` becomes `<application>`, and a closing `/>` is kept.
        text.replace(QRegularExpression(R"(^(<[^\s>]+)\s[^>]*?(/?>))"), R"(\1\2)");
        document = Xml::parse(text, "application.xml");
    }

    QString text;
    QDomDocument document;
};

bool systemContains(const char* word, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
    return service<SystemFacts>().operatingSystem.contains(QLatin1String(word), sensitivity);
}

} // namespace

DevicePrefrence::Settings& DevicePrefrence::settings() {
    return service<Settings>();
}

bool DevicePrefrence::isIOS() {
    std::optional<bool>& iOS = service<Answers>().iOS;
    if (!iOS)
        iOS = systemContains("iph");
    return *iOS;
}

bool DevicePrefrence::isAndroid() {
    return systemContains("lin");
}

bool DevicePrefrence::isItPC() {
    return systemContains("win") || systemContains("mac");
}

bool DevicePrefrence::isWindows() {
    return systemContains("Windows", Qt::CaseSensitive);
}

bool DevicePrefrence::isMac() {
    return systemContains("Mac", Qt::CaseSensitive);
}

void DevicePrefrence::itIsNotIOS() {
    std::optional<bool>& iOS = service<Answers>().iOS;
    // Settles the answer as no, but leaves one that `isIOS` has already given.
    iOS = iOS.value_or(false);
}

bool DevicePrefrence::isDebuggingMode() {
    return service<SystemFacts>().isDebugger;
}

bool DevicePrefrence::isTablet() {
    std::optional<bool>& tablet = service<Answers>().tablet;
    if (!tablet) {
        const SystemFacts& facts = service<SystemFacts>();
        // Inches times dots per inch gives pixels: at 320 dpi the defaults ask for 1600 by 1280.
        // Both sides must reach their limit.
        tablet =
            facts.screenResolution.width() >= settings().tabletMinimomWidth * facts.screenDpi &&
            facts.screenResolution.height() >= settings().tabletMinimomHeight * facts.screenDpi;
    }
    return *tablet;
}

QString DevicePrefrence::getDeviceModel() {
    const auto utilities = findExtension<DeviceUtilitiesExtension>();
    return utilities ? utilities->deviceModel() : "The device-utilities extension was not added";
}

QString DevicePrefrence::getDeviceName() {
    const auto utilities = findExtension<DeviceUtilitiesExtension>();
    return utilities ? utilities->systemName() : service<SystemFacts>().operatingSystem;
}

QString DevicePrefrence::getDeviceVersion() {
    const auto utilities = findExtension<DeviceUtilitiesExtension>();
    return utilities ? utilities->systemVersion() : service<SystemFacts>().runtimeVersion;
}

double DevicePrefrence::platformVersion() {
    const QString& version = service<SystemFacts>().runtimeVersion;
    bool isNumber = false;
    // Takes the second word up to its first comma: "ABC 32,0,0,1" gives 32.
    const uint major = version.section(' ', 1, 1).section(',', 0, 0).toUInt(&isNumber);
    if (isNumber)
        return major;
    Log::debug("Version parsing error : no version number in " + version);
    // Infinity lets a check for a minimum version pass when the version is unknown.
    return std::numeric_limits<double>::infinity();
}

void DevicePrefrence::systemIdleMode(bool KeepAwake) {
    service<WakeLock>().setHeld(KeepAwake);
}

QDomDocument DevicePrefrence::appDescriptor() {
    return service<CleanDescriptor>().document;
}

QString DevicePrefrence::appDescriptorText() {
    return service<CleanDescriptor>().text;
}

bool DevicePrefrence::isLandScape() {
    return appDescriptorText().contains(u"<aspectRatio>landscape</aspectRatio>");
}

bool DevicePrefrence::isPortrait() {
    return appDescriptorText().contains(u"<aspectRatio>portrait</aspectRatio>");
}

bool DevicePrefrence::isFullScreen() {
    return appDescriptorText().contains(u"<fullScreen>true</fullScreen>");
}

QString DevicePrefrence::appID() {
    return service<PackagingDescriptor>().entry("id");
}

QString DevicePrefrence::appIDName() {
    return appID().section('.', -1);
}

QString DevicePrefrence::appName() {
    return service<PackagingDescriptor>().entry("name");
}

QString DevicePrefrence::appVersion() {
    return service<PackagingDescriptor>().entry("versionNumber");
}

QString DevicePrefrence::publisherID() {
    return service<PackagingDescriptor>().entry("publisherID");
}

} // namespace tavelin
