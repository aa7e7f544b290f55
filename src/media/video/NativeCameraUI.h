#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>

namespace tavelin {

/// Records a video of up to a minute with the camera extension.
class NativeCameraUI {
public:
    static bool isSupport();
    /// Asks for the authorisation first. `OnDone` replaces the earlier caller's, and is not called
    /// after a refusal or a cancel. Raises a RuntimeError without the extension.
    static void captureVideo(Callback<> OnDone);
    /// The last recording; null when its file could not be read.
    static QByteArray fileByte();
};

} // namespace tavelin
