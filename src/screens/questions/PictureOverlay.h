#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

class KeyboardEvent;
class LightImage;
class MouseEvent;

/// A picture as wide as the page that slides in over it, from frame 1 to the last, and out again at
/// a tap or the back key. Its art holds a busy animation and `container_mc`, whose drawing gives
/// the picture its height.
class PictureOverlay : public MovieClip {
public:
    void hide() { shown_ = false; }

protected:
    PictureOverlay();

    void slideIn();
    /// Shows the busy animation in place of the picture.
    void showBusy();
    void showPicture(const QByteArray& bytes);

    const Ref<LightImage>& picture() const { return picture_; }
    /// In the container's units.
    QRectF pictureArea() const;

private:
    void step();
    void keyPressed(KeyboardEvent& event);
    void tapped(const MouseEvent& event);

    Ref<Sprite> container_;
    Ref<DisplayObject> busy_;
    Ref<LightImage> picture_;
    double pictureHeight_;
    bool shown_ = false;
    /// Where the pointer went down; empty once the press has become a pinch.
    std::optional<QPointF> press_;
};

} // namespace tavelin
