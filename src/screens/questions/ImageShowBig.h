#pragma once

#include "screens/questions/PictureOverlay.h"

namespace tavelin {

/// The question's picture, as wide as the page.
class ImageShowBig final : public PictureOverlay {
public:
    void show() { slideIn(); }
    void waitToLoad() { showBusy(); }
    void load(const QByteArray& imageByte) { showPicture(imageByte); }
};

} // namespace tavelin
