#include "widgets/elements/Image.h"

#include "runtime/display/MouseEvent.h"
#include "widgets/elements/ImageEvent.h"

namespace tavelin {

Image::Image() {
    addEventListener(MouseEvent::CLICK, this, &Image::openMe);
}

void Image::setUp(const QString&, const ImageOptions&) {}

void Image::openMe() {
    dispatchEvent(ImageEvent(ImageEvent::IMAGE_SELECTED, URL));
}

} // namespace tavelin
