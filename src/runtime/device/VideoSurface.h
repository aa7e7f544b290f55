#pragma once

#include "runtime/device/VideoOutput.h"
#include "runtime/display/DisplayObject.h"

namespace tavelin {

/// Shows the pictures of a stream, stretched to its own size whatever theirs is.
class VideoSurface : public DisplayObject {
public:
    static constexpr QSizeF size{320, 240};

    /// An empty `stream` unbinds the surface, which keeps its last picture.
    void attachStream(Ref<VideoStream> stream);
    /// Shows nothing until the stream's next picture.
    void clear() { show({}); }

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

protected:
    QRectF contentBounds() const override { return {{}, size}; }
    void paintContent(QPainter& painter) const override;

private:
    void show(QImage picture);

    Ref<VideoStream> stream_;
    QImage picture_;
    bool smoothing_ = false;
};

} // namespace tavelin
