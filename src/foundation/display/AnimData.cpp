#include "foundation/display/AnimData.h"

#include "runtime/core/Services.h"

#include <cmath>

namespace tavelin {

namespace {

// An animation is nothing but a listener on its target. These own the two kinds, so that one kind
// can be withdrawn without the other.
struct Fades : Object {};
struct Steps : Object {};

void fade(const Ref<DisplayObject>& target, AnimData::AfterFade afterFunc, double fadeTime,
          int direction) {
    const double step =
        direction * (std::abs(fadeTime) > 0 ? std::abs(fadeTime) : AnimData::settings().alphaV);
    AnimData::deleteDataAbout(target);
    DisplayObject* object = target.get();
    object->addEventListener(Event::REMOVED_FROM_STAGE, &service<Fades>(),
                             [object] { AnimData::deleteDataAbout(object); });
    object->addEventListener(Event::ENTER_FRAME, &service<Fades>(),
                             [object, step, afterFunc = std::move(afterFunc)] {
                                 const double alpha = object->alpha() + step;
                                 if (step > 0 ? alpha < 1 : alpha > 0) {
                                     object->setAlpha(alpha);
                                     return;
                                 }
                                 object->setAlpha(step > 0 ? 1 : 0);
                                 AnimData::deleteDataAbout(object);
                                 afterFunc(object);
                             });
}

void stepThrough(const Ref<MovieClip>& target, int direction) {
    Steps* owner = &service<Steps>();
    target->removeEventListeners(owner);
    target->addEventListener(Event::ENTER_FRAME, owner, [clip = target.get(), owner, direction] {
        const int next = clip->currentFrame() + direction;
        // Before the move, because the script of the end frame may start the other direction.
        if (direction > 0 ? next >= clip->totalFrames() : next <= 1)
            clip->removeEventListeners(owner);
        clip->gotoAndStop(next);
    });
}

} // namespace

AnimData::Settings& AnimData::settings() {
    return service<Settings>();
}

void AnimData::fadeIn(const Ref<DisplayObject>& Target, AfterFade afterFunc, double fadeTime) {
    fade(Target, std::move(afterFunc), fadeTime, 1);
}

void AnimData::fadeOut(const Ref<DisplayObject>& Target, AfterFade afterFunc, double fadeTime) {
    fade(Target, std::move(afterFunc), fadeTime, -1);
}

void AnimData::deleteDataAbout(const Ref<DisplayObject>& Target) {
    Target->removeEventListeners(&service<Fades>());
}

void AnimData::rewind(const Ref<MovieClip>& target) {
    stepThrough(target, -1);
}

void AnimData::forward(const Ref<MovieClip>& target) {
    stepThrough(target, 1);
}

void AnimData::stopStepping(const Ref<MovieClip>& target) {
    target->removeEventListeners(&service<Steps>());
}

} // namespace tavelin
