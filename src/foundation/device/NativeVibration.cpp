/*
 * Passes vibration requests to the extension, which `extension()` looks up and keeps in the shared
 * `Bridge` together with the impact generator that `puls` creates on first need.
 */
#include "foundation/device/NativeVibration.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Services.h"
#include "runtime/device/Extensions.h"

namespace tavelin {

namespace {

constexpr quint32 androidPulse = 40;

struct Bridge {
    Ref<VibrationExtension> extension;
    Ref<VibrationExtension::FeedbackGenerator> impact;
};

Ref<VibrationExtension> extension() {
    Ref<VibrationExtension>& found = service<Bridge>().extension;
    // Only a found extension is kept; after a miss the next call looks again.
    if (!found)
        found = findExtension<VibrationExtension>();
    return found;
}

} // namespace

bool NativeVibration::isSupported() {
    const auto found = extension();
    return found && found->isSupported();
}

void NativeVibration::vibrate(quint32 duration) {
    if (const auto found = extension())
        found->vibrate(duration, {});
}

void NativeVibration::vibrateDynamic(const QList<quint32>& pattern) {
    if (const auto found = extension())
        found->vibrate(0, pattern);
}

void NativeVibration::puls() {
    if (DevicePrefrence::isAndroid()) {
        vibrate(androidPulse);
    } else if (const auto found = extension()) {
        auto& impact = service<Bridge>().impact;
        if (!impact)
            impact = found->createImpactGenerator();
        impact->performFeedback();
        // Preparing after the impact readies the generator for the next one, so that it comes with
        // less delay.
        impact->prepare();
    }
}

} // namespace tavelin
