/*
 * Shows a busy animation in place of the small picture until its bytes arrive, and gives that
 * animation to the picture element as its preloader.
 */
#include "screens/questions/ImageShowIcon.h"

#include "foundation/display/Obj.h"
#include "widgets/elements/LightImage.h"

namespace tavelin {

ImageShowIcon::ImageShowIcon()
    : image_(Obj::findThisClass<LightImage>(this, true)), busy_(getChildByName("preloader_mc")) {
    image_->preloader = busy_;
    waitToLoad();
}

void ImageShowIcon::waitToLoad() {
    busy_->setVisible(true);
    image_->setVisible(false);
    setVisible(true);
}

// An icon that was hidden stays hidden here; waitToLoad is what shows it.
void ImageShowIcon::load(const QByteArray& imageByte) {
    image_->setAlpha(0);
    image_->setUpBytes(imageByte);
    image_->setVisible(true);
}

} // namespace tavelin
