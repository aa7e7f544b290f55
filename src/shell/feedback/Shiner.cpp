/*
 * Steps the shines of this layer once a frame; a shine ends by sending Event::REMOVED, on which
 * the layer drops its listeners and takes it out.
 */
#include "shell/feedback/Shiner.h"

#include "shell/feedback/ShineElement.h"

namespace tavelin {

Shiner::Shiner() {
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(Event::ENTER_FRAME, this, &Shiner::update);
}

void Shiner::add(const Ref<DisplayObject>& button) {
    const Ref<ShineElement> shine = addChild(make<ShineElement>());
    shine->addEventListener(Event::REMOVED, this, [this, ended = shine.get()] {
        ended->removeEventListeners(this);
        removeChild(ended);
    });
    shine->setUp(button);
}

// The cast expects a ShineElement, so nothing else may be added to this layer.
void Shiner::update() {
    for (const Ref<DisplayObject>& shine : children())
        shine.as<ShineElement>()->update();
}

} // namespace tavelin
