#pragma once

#include <QRect>

namespace tavelin {

/// Leads from stage units to the pixels of a screen on which the stage is fitted and centred.
class PlayerViewport {
public:
    void setStageSize(QSizeF size) { stageSize_ = size; }
    /// The fit is worked out again only when the screen's width has changed, as it does in a turn.
    QRect map(const QRectF& bounds, QSize screen);

private:
    QSizeF stageSize_;
    int screenWidth_ = 0;
    double scale_ = 0;
    QSizeF margin_;
};

} // namespace tavelin
