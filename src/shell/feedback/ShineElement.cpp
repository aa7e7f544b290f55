#include "shell/feedback/ShineElement.h"

#include "runtime/display/Stage.h"

#include <algorithm>

namespace tavelin {

namespace {

constexpr double fadeSpeed = 0.05;
/// Anything larger on both sides is a page rather than a control.
constexpr double largestControl = 500;

} // namespace

ShineElement::ShineElement() {
    circle_->setMask(window_);
}

void ShineElement::setUp(const Ref<DisplayObject>& controller) {
    if (!controller->stage())
        return end();
    myTarget_ = controller;
    centre_ = controller->stage()->pointerPosition();
    const QRectF bounds = controller->getBounds();
    radiusStep_ = std::max(bounds.width(), bounds.height()) * fadeSpeed;
    controller->addEventListener(Event::REMOVED_FROM_STAGE, this, &ShineElement::end);
    update();
}

void ShineElement::update() {
    // A control that was already leaving at the start sends no further notice.
    if (!myTarget_ || !myTarget_->stage())
        return end();
    const QRectF bounds = myTarget_->getBounds();
    window_->graphics().clear();
    window_->graphics().fillRect(bounds, Qt::white);

    radius_ += radiusStep_;
    const QPointF reach(radius_, radius_);
    circle_->graphics().clear();
    circle_->graphics().fillEllipse({centre_ - reach, centre_ + reach}, rgb(0xFFFFFF, 0.5));
    circle_->setAlpha(circle_->alpha() - fadeSpeed);

    if (circle_->alpha() < 0 || std::min(bounds.width(), bounds.height()) > largestControl)
        end();
}

} // namespace tavelin
