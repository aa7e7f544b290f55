/*
 * Slides a picture in and out by moving one frame at a time. slideIn and hide only set a flag;
 * step reads it on each frame while the overlay is on the stage, so either can be called in the
 * middle of a slide and turns it round. A tap and the back key both end in hide.
 */
#include "screens/questions/PictureOverlay.h"

#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "screens/elements/PreLoaderClass.h"
#include "widgets/elements/LightImage.h"
#include "widgets/gestures/zoomer2.h"
#include "widgets/popup/PopMenu.h"

namespace tavelin {

namespace {

/// A finger that has moved further has panned the picture.
constexpr double tapSlack = 24;
/// Ahead of the shell, which would take the back key for a page change.
constexpr int beforeThePage = 1;

} // namespace

PictureOverlay::PictureOverlay()
    : container_(getChildByName<Sprite>("container_mc")),
      busy_(Obj::findThisClass<PreLoaderClass>(this, true)),
      picture_(make<LightImage>()),
      pictureHeight_(container_->height()) {
    setVisible(false);
    picture_->preloader = busy_;
    addEventListener(MouseEvent::MOUSE_DOWN, this,
                     [this](MouseEvent& event) { press_ = event.stagePosition; });
    addEventListener(MouseEvent::CLICK, this, &PictureOverlay::tapped);
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        addEventListener(Event::ENTER_FRAME, this, &PictureOverlay::step);
        // A pinch also starts with a pointer going down. Forgetting that press keeps the click at
        // the end of the pinch from closing the overlay.
        stage()->addEventListener(zoomer2::EVENT_ZOOM_STARTS, this, [this] { press_.reset(); });
        service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                                &PictureOverlay::keyPressed, beforeThePage);
    });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] {
        removeEventListener(Event::ENTER_FRAME, this, &PictureOverlay::step);
        service<Application>().removeEventListener(KeyboardEvent::KEY_DOWN, this,
                                                   &PictureOverlay::keyPressed);
    });
}

void PictureOverlay::slideIn() {
    shown_ = true;
    // An open editor would stay above the overlay.
    if (stage())
        stage()->dropFocus();
}

void PictureOverlay::showBusy() {
    busy_->setVisible(true);
    picture_->setVisible(false);
}

void PictureOverlay::showPicture(const QByteArray& bytes) {
    const QRectF area = pictureArea();
    // The black window and the mask are made once, with the first picture; later calls only
    // replace the picture's content and place it again.
    if (!picture_->parent()) {
        const Ref<Shape> window = container_->addChild(make<Shape>());
        window->graphics().fillRect(area, Qt::black);
        container_->addChild(picture_)->setMask(window);
    }
    picture_->setVisible(true);
    picture_->setPosition(area.topLeft());
    picture_->setUpBytes(bytes,
                         {.loadInThisArea = true, .imageW = area.width(), .imageH = area.height()});
}

QRectF PictureOverlay::pictureArea() const {
    const double pageWidth = Contents::config().pageRect().width();
    // The area is centred on the container's x = 0: a page 640 wide gives x from -320 to 320.
    return {-pageWidth / 2, 0, pageWidth, pictureHeight_};
}

void PictureOverlay::step() {
    gotoAndStop(currentFrame() + (shown_ ? 1 : -1));
    // While it slides out it stays visible until frame 1: from frame 3 it shows frame 2, then
    // reaches 1 and disappears.
    setVisible(shown_ || currentFrame() > 1);
}

void PictureOverlay::keyPressed(KeyboardEvent& event) {
    // Back closes what lies on top first: a dialog, else this overlay, else the page.
    if (!event.isBack() || !shown_ || PopMenu::isOpen())
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    hide();
}

void PictureOverlay::tapped(const MouseEvent& event) {
    // The distance is the sum of both axes: 10 across and 14 down make 24, still a tap, while 15
    // and 10 make 25 and leave the overlay open.
    if (press_ && (event.stagePosition - *press_).manhattanLength() <= tapSlack)
        hide();
}

} // namespace tavelin
