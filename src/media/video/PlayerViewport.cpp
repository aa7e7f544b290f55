/*
 * Fits the stage to the screen by the smaller ratio and rounds to whole pixels.
 */
#include "media/video/PlayerViewport.h"

#include "runtime/core/Numbers.h"

#include <algorithm>

namespace tavelin {

// A 1000 by 500 stage on 2000 by 1200 has scale 2 and margins 0 and 200, so y 10 becomes 120.
QRect PlayerViewport::map(const QRectF& bounds, QSize screen) {
    if (scale_ == 0 || screen.width() != screenWidth_) {
        screenWidth_ = screen.width();
        scale_ =
            std::min(screen.width() / stageSize_.width(), screen.height() / stageSize_.height());
        margin_ = QSizeF(screen) - stageSize_ * scale_;
    }
    const auto pixels = [this](double units, double margin = 0) {
        return toInt32(roundHalfUp(units * scale_ + margin / 2));
    };
    return {pixels(bounds.x(), margin_.width()), pixels(bounds.y(), margin_.height()),
            pixels(bounds.width()), pixels(bounds.height())};
}

} // namespace tavelin
