/*
 * Turns a tap on a row into an event or an opened address, and slides the row sideways from its
 * resting place. The first setX and setY fix that place; slideHorizontal derives a target from it,
 * and ENTER_FRAME listeners ease the position and the timeline towards their targets. A scroll
 * that starts inside the row removes the click listener until after the next release on the stage.
 */
#include "widgets/lists/LinkItem.h"

#include "content/navigation/AppEventContent.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/display/Stage.h"
#include "widgets/elements/Image.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/LinkItemButtons.h"
#include "widgets/scroll/ScrollKVEvent.h"

namespace tavelin {

LinkItem::Settings& LinkItem::settings() {
    return service<Settings>();
}

LinkItem::LinkItem(const LinkItemOptions& options) {
    setButtonMode(true);
    if (options.searchForElements) {
        const auto pictures = Obj::findAllClass<Image>(this);
        // With several pictures or none, the choice is left to findThisClass.
        myImage = pictures.size() == 1 ? pictures.front() : Obj::findThisClass<Image>(this);
        myTitle = Obj::findThisClass<TitleText>(this);
        myParag = Obj::findThisClass<TextParag>(this);
    }
    setMouseChildren(options.mouseChildAccept);
    acceptClicks();
    addEventListener(ScrollKVEvent::LOCK_SCROLL_TILL_MOUSE_UP, this,
                     &LinkItem::stopClickAcceptingAfterScroll);
    stop();
}

void LinkItem::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    setButtonMode(true);
    if (myImage)
        myImage->setUp(linkData.iconURL);
    if (myTitle)
        myTitle->setUp(linkData.name);
    else if (myParag)
        myParag->setUp(linkData.name, {.align = settings().alignVariabel});
}

void LinkItem::setSize(double Width, double Height) {
    myParentWidth = Width;
    myParentHeight = Height;
}

void LinkItem::setX(double x) {
    // NaN marks a row that has no place yet; later calls move the row and its target but leave X0_
    // alone.
    if (std::isnan(X0_))
        X0_ = x;
    MovieClip::setX(Xn_ = x);
}

void LinkItem::setY(double y) {
    if (std::isnan(Y0_))
        Y0_ = y;
    MovieClip::setY(Yn_ = y);
}

void LinkItem::slideHorizontal(double precent, double deltaW, bool animateIt) {
    if (myButtons_)
        myButtons_->setAnimate(precent);
    setAnim(precent);
    // With X0_ at 10, a precent of -1.5 is held to -1, so a deltaW of 120 gives -110.
    Xn_ = X0_ + std::clamp(precent, -1.0, 1.0) * deltaW;
    // The listener is added once and stays; after a direct move it finds x already at Xn_ and
    // shifts nothing.
    if (!animateIt)
        MovieClip::setX(Xn_);
    else if (!std::exchange(animatorActivated, true))
        addEventListener(Event::ENTER_FRAME, this, &LinkItem::animateSliding);
}

void LinkItem::slideVertical(double, double) {
    throw TextMessage("Not completed yet");
}

void LinkItem::imSelected() {
    if (myLinkData && (!myLinkData->id.isEmpty() || myLinkData->dynamicData) && !isSlidAside())
        activateClick();
}

void LinkItem::activateClick() {
    const LinkData& link = required(myLinkData, "The row's link");
    if (link.id.startsWith(u"http") || link.id.startsWith(u"mailto"))
        service<Launcher>().openAddress(link.id);
    else
        dispatchEvent(AppEventContent(link));
}

void LinkItem::stopClickAcceptingAfterScroll() {
    // Kept for the release, since the row may have left the stage by then. A row that is off the
    // stage now keeps its click listener, because no release would bring it back.
    stage_ = stage();
    if (!stage_)
        return;
    removeEventListener(MouseEvent::CLICK, this, &LinkItem::imSelected);
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &LinkItem::startClckAcceptingAfterScroll);
}

void LinkItem::startClckAcceptingAfterScroll() {
    stage_->removeEventListener(MouseEvent::MOUSE_UP, this,
                                &LinkItem::startClckAcceptingAfterScroll);
    // The click that follows this very release must find the row still deaf.
    EventLoop::post({this, &LinkItem::acceptClicks});
}

void LinkItem::setAnim(double precent) {
    frameEase.aimAt(precent, *this);
    // The exchange is evaluated first, so the flag is set even for a clip of one frame;
    // isSlidAside relies on it.
    if (!std::exchange(slideAnimationActivated, true) && totalFrames() > 1) {
        addEventListener(Event::ENTER_FRAME, this, &LinkItem::animate);
        addEventListener(Event::REMOVED_FROM_STAGE, this, &LinkItem::unLoadTheAnimation);
    }
}

void LinkItem::unLoadTheAnimation() {
    removeEventListener(Event::ENTER_FRAME, this, &LinkItem::animate);
}

void LinkItem::animateSliding() {
    constexpr double steps = 5;
    // A distance of 100 shrinks to 80, then to 64, so the steps get smaller as the row nears its
    // target.
    MovieClip::setX(x() + (Xn_ - x()) / steps);
    MovieClip::setY(y() + (Yn_ - y()) / steps);
}

void LinkItem::acceptClicks() {
    addEventListener(MouseEvent::CLICK, this, &LinkItem::imSelected);
}

bool LinkItem::isSlidAside() const {
    if (!slideAnimationActivated || std::isnan(Xn_) || std::isnan(X0_) || Xn_ == 0)
        return false;
    // A closing row still counts while it is 1 or more away: at x 4, with X0_ and Xn_ both 10, a
    // tap is ignored.
    return std::abs(x() - X0_) >= 1 || Xn_ != X0_;
}

} // namespace tavelin
