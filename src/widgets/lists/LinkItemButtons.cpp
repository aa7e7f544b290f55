/*
 * Steps the buttons' timeline on every frame from construction until they leave the stage, when
 * unLoad removes the listener.
 */
#include "widgets/lists/LinkItemButtons.h"

namespace tavelin {

LinkItemButtons::LinkItemButtons() {
    addEventListener(Event::ENTER_FRAME, this, &LinkItemButtons::animTimeLine);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &LinkItemButtons::unLoad);
}

void LinkItemButtons::unLoad() {
    removeEventListener(Event::ENTER_FRAME, this, &LinkItemButtons::animTimeLine);
}

} // namespace tavelin
