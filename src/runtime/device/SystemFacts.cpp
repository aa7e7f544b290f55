/*
 * Describes the machine to the application, either as Qt finds it or as a fixed profile from the
 * options. `createDefault` picks the profile and then adds the debugger flag, which comes from the
 * options in both cases. Real and simulated devices share `runtimeVersion`, so the version numbers
 * are those of the running Qt even under a profile.
 */
#include "runtime/device/SystemFacts.h"

#include "runtime/core/Services.h"
#include "runtime/host/Options.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QOperatingSystemVersion>
#include <QScreen>

namespace tavelin {

namespace {

QString runtimeVersion(const QString& platformCode) {
    // Qt 6.5.3 with the code "WIN" gives "WIN 6,5,3,0"; the added zero makes the fourth number.
    return platformCode + ' ' + QString(qVersion()).replace('.', ',') + ",0";
}

SystemFacts thisMachine() {
    SystemFacts facts;
    const auto named = [&](const QString& system, const QString& platformCode) {
        facts.operatingSystem = system;
        facts.runtimeVersion = runtimeVersion(platformCode);
    };
    const QString version = QSysInfo::productVersion();
    switch (QOperatingSystemVersion::currentType()) {
    case QOperatingSystemVersion::Android:
        named("Linux " + QSysInfo::kernelVersion(), "AND");
        break;
    case QOperatingSystemVersion::IOS: named("iPhone OS " + version, "IOS"); break;
    case QOperatingSystemVersion::Windows: named("Windows " + version, "WIN"); break;
    case QOperatingSystemVersion::MacOS: named("Mac OS " + version, "MAC"); break;
    // Not "Linux", which would count as Android.
    default: named("X Window System", "X11"); break;
    }

    // Qt gives size and density in device-independent pixels, so both are scaled: 1280 x 720 at a
    // ratio of 1.5 becomes 1920 x 1080. Without a screen the size stays empty and the density 0.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.screenResolution = screen->size() * screen->devicePixelRatio();
        facts.screenDpi = screen->physicalDotsPerInch() * screen->devicePixelRatio();
    }
    // One touch screen among the devices is enough.
    for (const QInputDevice* device : QInputDevice::devices())
        facts.hasTouch |= device->type() == QInputDevice::DeviceType::TouchScreen;
    return facts;
}

// The braces fill `SystemFacts` by position, so its fields must keep their order; `isDebugger`
// comes last and is left false here.
SystemFacts factsOf(DeviceProfile profile) {
    switch (profile) {
    case DeviceProfile::AndroidPhone:
        return {"Linux 5.10", runtimeVersion("AND"), {2340, 1080}, 400, true};
    case DeviceProfile::AndroidTablet:
        return {"Linux 5.10", runtimeVersion("AND"), {1920, 1200}, 224, true};
    case DeviceProfile::IPhone:
        return {"iPhone OS 16.0 iPhone10,3", runtimeVersion("IOS"), {2436, 1125}, 458, true};
    case DeviceProfile::IPad:
        return {"iPhone OS 16.0 iPad7,5", runtimeVersion("IOS"), {2048, 1536}, 264, true};
    // No fixed values for a desktop: the real machine is asked, whichever system it runs.
    case DeviceProfile::Desktop: break;
    }
    return thisMachine();
}

} // namespace

std::unique_ptr<SystemFacts> SystemFacts::createDefault() {
    const Options& options = service<Options>();
    auto facts = std::make_unique<SystemFacts>(factsOf(options.device));
    facts->isDebugger = options.debug;
    return facts;
}

} // namespace tavelin
