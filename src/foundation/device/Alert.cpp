/*
 * Puts messages on the screen and drives vibration, choosing a route on each call. A message goes
 * to the log first, then to the debug text field if `setScreenDebugger` has stored one in the
 * shared `ScreenDebugger`, otherwise to the system box. Vibration asks for the extension first and
 * has the Android vibrator as its other route.
 */
#include "foundation/device/Alert.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/device/NativeVibration.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/SystemAlert.h"
#include "runtime/device/Vibrator.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tavelin {

namespace {

constexpr quint32 plainPulse = 30;

struct ScreenDebugger {
    Ref<TextField> field;
};

} // namespace

void Alert::showText(QString text) {
    Log::debug("Alert:" + text);
    if (const Ref<TextField> field = service<ScreenDebugger>().field) {
        // The field keeps earlier messages and scrolls one line further for each new one.
        field->setText(field->text() + text + '\n');
        field->setScrollV(field->scrollV() + 1);
    } else {
        service<SystemAlert>().show(text.remove('\n').remove('\r'));
    }
}

void Alert::setScreenDebugger(const Ref<Stage>& stage) {
    const auto field = make<TextField>();
    field->setDefaultTextFormat({.size = 18, .color = 0xFF0000});
    field->setPosition({1, 1});
    field->setWidth(Stage::stageWidth);
    field->setHeight(Stage::stageHeight);
    // The field covers the whole stage, so it must not take the mouse from the content below it.
    field->setMouseEnabled(false);
    service<ScreenDebugger>().field = stage->addChild(field);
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
