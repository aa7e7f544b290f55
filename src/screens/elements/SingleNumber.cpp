/*
 * Plays the badge's entrance once for each number it is given and rests on the last frame in
 * between.
 */
#include "screens/elements/SingleNumber.h"

#include "foundation/display/Obj.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

SingleNumber::SingleNumber() : title_(Obj::findThisClass<TitleText>(this, true)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    stop();
    // Without this stop the clip would run past its end and start over.
    addFrameScript(totalFrames(), {this, [this] { stop(); }});
}

void SingleNumber::setUp(quint32 badgeNumber) {
    title_->setUp(QString::number(badgeNumber), {.arabicText = false});
    for (const Ref<MovieClip>& back : Obj::getChildIn("back_mc", this))
        back->gotoAndStop(badgeNumber == 0 ? 2 : 1);
    gotoAndPlay(1);
}

} // namespace tavelin
