#include "foundation/device/Alert.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/device/NativeVibration.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/SystemAlert.h"
#include "runtime/device/Vibrator.h"

namespace tavelin {

namespace {

constexpr quint32 plainPulse = 30;

} // namespace

void Alert::showText(QString text) {
    Log::debug("Alert:" + text);
    service<SystemAlert>().show(text.remove('\n').remove('\r'));
}

void Alert::vibratePuls() {
    if (NativeVibration::isSupported()) {
        Log::debug("Pulse by the vibration extension");
        NativeVibration::puls();
    } else {
        vibrate(plainPulse);
    }
}

void Alert::vibrate(quint32 duration) {
    if (NativeVibration::isSupported())
        NativeVibration::vibrate(duration);
    else if (DevicePrefrence::isAndroid())
        service<Vibrator>().vibrate({duration});
}

void Alert::vibrateDynamic(const QList<quint32>& patternArray) {
    if (NativeVibration::isSupported())
        NativeVibration::vibrateDynamic(patternArray);
    if (DevicePrefrence::isAndroid())
        service<Vibrator>().vibrate(patternArray);
}

} // namespace tavelin
