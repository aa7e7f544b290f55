#pragma once

#include "runtime/core/Ref.h"

#include <QVariant>

namespace tavelin {

/// Describes one button of a dialog.
struct PopButtonData {
    QString title;
    /// The look. With 0 no button is made, but the back key can still pick the entry.
    int buttonFrame = 1;
    /// A number, a text or an object. An entry with an object stands for that object, and is never
    /// the back button whatever its title.
    QVariant id;
    bool selectable = true;
    /// May share a row with the single-line buttons right before it.
    bool singleLine = false;
    /// When off, it joins a row only after a button of the same look.
    bool ignoreButtonFrameOnLining = true;
    /// The address of a picture for the button's LightImage.
    QString buttonImage = QLatin1String("");
    /// Comes back as the pick's `buttonData`.
    Ref<Object> dynamicData;
    /// The back key and a tap beside the dialog pick it, as they pick an entry with the back name.
    bool cancels = false;
};

} // namespace tavelin
