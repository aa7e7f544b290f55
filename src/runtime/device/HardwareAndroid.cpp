/*
 * Implements the vibrator and the wake lock on Android by calling the system's Java classes
 * through JNI. Each `createDefault` supplies the object that `service` makes on first use.
 */
#include "runtime/device/Vibrator.h"
#include "runtime/device/WakeLock.h"

#ifdef Q_OS_ANDROID

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace tavelin {

namespace {

using QNativeInterface::QAndroidApplication;

class AndroidVibrator final : public Vibrator {
    void vibrate(const QList<quint32>& pattern) override {
        const QJniObject motor =
            QJniObject(QAndroidApplication::context())
                .callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                  QJniObject::fromString("vibrator").object());
        // Without a vibrator service the request is silently dropped.
        if (!motor.isValid())
            return;
        // Android's patterns begin with a pause.
        std::vector<jlong> times{0};
        // The leading zero makes the first given number a vibration: {200, 100, 200} becomes {0,
        // 200, 100, 200}, which starts at once and pauses for 100 ms.
        times.insert(times.end(), pattern.begin(), pattern.end());
        QJniEnvironment java;
        const jlongArray array = java->NewLongArray(jsize(times.size()));
        java->SetLongArrayRegion(array, 0, jsize(times.size()), times.data());
        // An index of -1 plays the pattern once instead of repeating it.
        motor.callMethod<void>("vibrate", "([JI)V", array, jint(-1));
        // A raw JNI reference is not released by a C++ destructor.
        java->DeleteLocalRef(array);
    }
};

class AndroidWakeLock final : public WakeLock {
    void setHeld(bool held) override {
        // Android lets only its main thread change a window's flags. The work may run after this
        // method returns, so `held` is captured by value.
        QAndroidApplication::runOnAndroidMainThread([held] {
            constexpr jint keepScreenOn = 0x80;
            QJniObject(QAndroidApplication::context())
                .callObjectMethod("getWindow", "()Landroid/view/Window;")
                .callMethod<void>(held ? "addFlags" : "clearFlags", "(I)V", keepScreenOn);
        });
    }
};

} // namespace

std::unique_ptr<Vibrator> Vibrator::createDefault() {
    return std::make_unique<AndroidVibrator>();
}

std::unique_ptr<WakeLock> WakeLock::createDefault() {
    return std::make_unique<AndroidWakeLock>();
}

} // namespace tavelin

#endif
