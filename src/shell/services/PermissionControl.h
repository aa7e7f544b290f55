#pragma once

#include <QString>

namespace tavelin {

/// Tells the developer, in the debug log, which entries the packaging descriptor lacks.
class PermissionControl {
public:
    /// Logs the text between rows of asterisks.
    static void Caution(const QString& str);

    static void controlVideoProblem();
    static void controlURLShemePermission(const QString& URISchemId);
    static void controlDescriptorForMasks();
    static void VideoTagForStageWebView();

    /// What the iOS package lacks for the network and the display; empty when nothing.
    static QString missingPlatformEntries();
    /// The entry for the extension when the descriptor lacks it, else the empty text.
    static QString checkTheNativeLibrary(const QString& nativeLibraryName);
};

} // namespace tavelin
