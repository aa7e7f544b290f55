#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

class LightImage;

/// The question's picture, small. Its art holds a picture element and `preloader_mc`.
class ImageShowIcon final : public MovieClip {
public:
    ImageShowIcon();

    /// Shows the icon with its busy animation.
    void waitToLoad();
    void load(const QByteArray& imageByte);
    void hide() { setVisible(false); }

private:
    Ref<LightImage> image_;
    Ref<DisplayObject> busy_;
};

} // namespace tavelin
