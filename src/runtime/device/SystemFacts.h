#pragma once

#include <QSize>
#include <QString>

#include <memory>

namespace tavelin {

/// What the device says about itself: `service<SystemFacts>()`. Taken from the device profile of
/// `Options` on first use.
struct SystemFacts {
    /// Holds "Linux" on Android alone, "iPhone" on every iOS device, and "Windows", "Mac" or
    /// "X Window System" on a desktop.
    QString operatingSystem;
    /// A platform code, a blank and four comma-separated numbers.
    QString runtimeVersion;
    /// In pixels, the way the device is held.
    QSize screenResolution;
    double screenDpi = 0;
    bool hasTouch = false;
    bool isDebugger = false;

    static std::unique_ptr<SystemFacts> createDefault();
};

} // namespace tavelin
