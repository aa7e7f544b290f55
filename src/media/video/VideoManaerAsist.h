#pragma once

#include "runtime/core/Callback.h"

#include <QString>

namespace tavelin {

/// Lets the user pick a video from the gallery, on Android with the gallery extension.
class VideoManaerAsist {
public:
    static bool isSupports();
    /// `OnDone` replaces the earlier caller's, and is called only when a video is picked.
    static void loadVideoFromGallery(Callback<> OnDone);

    // The last selection.

    static double id();
    static QString url();
    static QString rawPath();
    static qint32 resultCode();
    static QString title();
};

} // namespace tavelin
