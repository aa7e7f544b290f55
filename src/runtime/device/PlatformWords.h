#pragma once

#include <QString>

namespace tavelin {

/// The words on the controls that the platform layer draws itself: the message box's button and
/// the desktop camera's viewfinder, `service<PlatformWords>()`. The layer above fills them in the
/// language shown, and whoever draws such a control reads them as it opens it; until then they are
/// English.
struct PlatformWords {
    QString ok = QStringLiteral("OK");
    QString takePhotograph = QStringLiteral("Take photograph");
    QString cancel = QStringLiteral("Cancel");
    QString startRecording = QStringLiteral("Start recording");
    QString stopRecording = QStringLiteral("Stop recording");
    bool isRightToLeft = false;
};

} // namespace tavelin
