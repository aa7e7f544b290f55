#pragma once

#include "runtime/core/ClassRegistry.h"

#include <QList>

// Optional native extensions. A package that brings one enters its implementation in the class
// registry under the interface's `className`; the application does without those that are absent.

namespace tavelin {

/// A new instance of the extension that implements `Extension`; empty when there is none.
template <class Extension>
Ref<Extension> findExtension() {
    const Class* found = ClassRegistry::find(QString(Extension::className));
    return found ? found->create<Extension>() : nullptr;
}

class DeviceUtilitiesExtension : public Object {
public:
    static constexpr const char* className = "extensions.DeviceUtilities";

    virtual QString identifierForVendor() const = 0;
    virtual QString deviceModel() const = 0;
    virtual QString systemName() const = 0;
    virtual QString systemVersion() const = 0;
};

class VibrationExtension : public Object {
public:
    static constexpr const char* className = "extensions.Vibration";

    /// Drives the haptic engine, which answers faster once it is prepared.
    class FeedbackGenerator : public Object {
    public:
        virtual void performFeedback() = 0;
        virtual void prepare() = 0;
    };

    virtual bool isSupported() const = 0;
    virtual void vibrate(quint32 duration, const QList<quint32>& pattern) = 0;
    virtual Ref<FeedbackGenerator> createImpactGenerator() = 0;
};

class LocationExtension : public Object {
public:
    static constexpr const char* className = "extensions.Location";

    virtual bool isSupported() const = 0;
    virtual void displayLocationSettings() = 0;
};

} // namespace tavelin
