/*
 * Keeps the latest picture of the attached stream and asks for a repaint whenever the picture or
 * the smoothing changes.
 */
#include "runtime/device/VideoSurface.h"

#include <QPainter>

namespace tavelin {

void VideoSurface::attachStream(Ref<VideoStream> stream) {
    // The old stream may live on elsewhere; its pictures must no longer reach this surface.
    if (stream_)
        stream_->removeEventListeners(this);
    stream_ = std::move(stream);
    // Nothing is fetched at once: the old picture stays until the new stream announces one.
    if (stream_)
        stream_->addEventListener(VideoStream::NEW_FRAME, this, [this] { show(stream_->frame()); });
}

void VideoSurface::setSmoothing(bool on) {
    if (std::exchange(smoothing_, on) != on)
        contentChanged();
}

void VideoSurface::paintContent(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(contentBounds(), picture_);
    painter.restore();
}

void VideoSurface::show(QImage picture) {
    picture_ = std::move(picture);
    contentChanged();
}

} // namespace tavelin
