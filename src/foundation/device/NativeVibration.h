#pragma once

#include <QList>

namespace tavelin {

/// The bridge to the optional vibration extension. Without one, every call does nothing.
class NativeVibration {
public:
    static bool isSupported();
    static void vibrate(quint32 duration);
    static void vibrateDynamic(const QList<quint32>& pattern);
    /// A short vibration on Android, one haptic impact elsewhere.
    static void puls();
};

} // namespace tavelin
