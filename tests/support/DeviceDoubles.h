/*
 * Doubles for the launcher, the system alert and the vibrator, which do nothing but record their
 * calls in order, and a helper that swaps the packaging descriptor. Each install() hands the
 * double over to the services and returns a reference for the test to read, which is valid only
 * while that service exists.
 */
#pragma once

#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/device/PackagingDescriptor.h"
#include "runtime/device/SystemAlert.h"
#include "runtime/device/Vibrator.h"

#include <QStringList>

namespace tavelin {

struct FakeLauncher final : Launcher {
    static FakeLauncher& install() {
        return provideService<Launcher>(std::make_unique<FakeLauncher>());
    }
    bool launch(const QUrl& url) override {
        opened.append(url.toString());
        // Reports success for any address, so callers never take their failure path here.
        return true;
    }

    QStringList opened;
};

struct FakeSystemAlert final : SystemAlert {
    static FakeSystemAlert& install() {
        return provideService<SystemAlert>(std::make_unique<FakeSystemAlert>());
    }
    void show(const QString& text) override { shown.append(text); }

    QStringList shown;
};

struct FakeVibrator final : Vibrator {
    static FakeVibrator& install() {
        return provideService<Vibrator>(std::make_unique<FakeVibrator>());
    }
    void vibrate(const QList<quint32>& pattern) override { patterns.append(pattern); }

    QList<QList<quint32>> patterns;
};

/// Replaces the shipped packaging descriptor by one whose root holds `entries`.
inline void provideDescriptor(const QString& entries) {
    // `entries` is inserted as it is and must be well-formed XML. The default namespace applies to
    // its elements too.
    provideService<PackagingDescriptor>(std::make_unique<PackagingDescriptor>(
        "<application xmlns=\"urn:test\">" + entries + "</application>"));
}

} // namespace tavelin
