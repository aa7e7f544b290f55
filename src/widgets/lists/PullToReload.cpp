/*
 * Sets the indicator's frame from the length of the pull, and listens for a release on the stage
 * once the pull is as long as the indicator. follow has to run on every frame, since it eases the
 * timeline and also removes the listener when the pull shrinks before the release.
 */
#include "widgets/lists/PullToReload.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace tavelin {

namespace {

double lengthOf(const MovieClip& indicator, const ListLayout& layout) {
    return layout.along(QSizeF(indicator.width(), indicator.height()));
}

} // namespace

PullToReload::PullToReload(Ref<MovieClip> indicator, Sprite& content, const ListLayout& layout,
                           Callback<> onReload)
    : indicator_(std::move(indicator)), onReload_(std::move(onReload)) {
    content.addChild(indicator_)->stop();
    // An indicator 60 long is centred at -30, or at 30 in a reverted list.
    indicator_->setPosition(layout.withAlong(
        layout.span(0).center(), -lengthOf(*indicator_, layout) / 2 * layout.direction()));
}

void PullToReload::follow(const ListLayout& layout, double content) {
    // A pull of 30 on a length of 60 is 0.5, which aims a clip of 20 frames at frame 11.
    const double pull = std::min(layout.pull(content) / lengthOf(*indicator_, layout), 2.0);
    if (pull > 0)
        ease_.visibleFrame = 1 + toInt32(pull * indicator_->totalFrames());
    else
        ease_ = {};
    indicator_->gotoAndStop(toInt32(ease_.advance()));

    // Armed once for each pull, so that a tap while the list springs back is no second request.
    const Ref<Stage> stage = indicator_->stage();
    const bool wasPulledFar = std::exchange(pulledFar_, stage && pull >= 1);
    if (pulledFar_ && !wasPulledFar)
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &PullToReload::reloadRequired);
    else if (!pulledFar_ && wasPulledFar && stage)
        stage->removeEventListeners(this);
}

void PullToReload::reloadRequired(const Event& release) {
    // pulledFar_ stays true here, so holding the list in place does not arm a second callback.
    release.currentTarget()->removeEventListeners(this);
    onReload_();
}

} // namespace tavelin
