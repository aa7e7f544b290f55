/*
 * Turns a click into a link or a step back and, for a clip with several frames that is not fully
 * transparent, follows the history with its timeline. The history's CHANGE event only updates
 * isInHistory_; animate() reads it on each frame and moves one frame that way, so a change halfway
 * turns the clip round where it stands.
 */
#include "shell/feedback/ContentNameDispatcher.h"

#include "content/pages/Contents.h"

#include <cmath>

namespace tavelin {

ContentNameDispatcher::ContentNameDispatcher(double defaultLinkLevel,
                                             quint32 maxDepthToSearchOnHistory)
    : maxDepthToSearchOnHistory_(maxDepthToSearchOnHistory > 0 ? maxDepthToSearchOnHistory
                                                               : History::anyDepth) {
    if (!std::isnan(defaultLinkLevel))
        defaultLevel = toInt32(defaultLinkLevel);
    stop();
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &ContentNameDispatcher::generateLink);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ContentNameDispatcher::unLoad);
    if (totalFrames() == 1 || alpha() == 0)
        return;

    // The qualified name says what happens anyway: a virtual call made in a constructor does not
    // reach an override in a derived class.
    ContentNameDispatcher::controlHistoryAgain();
    // One frame short of the last, so that animate() makes the final step; a clip of 10 frames
    // starts at 9.
    gotoAndStop(isInHistory_ ? totalFrames() - 1 : 1);
    addEventListener(Event::ENTER_FRAME, this, &ContentNameDispatcher::animate);
    History::historyDispatcher().addEventListener(Event::CHANGE, this,
                                                  &ContentNameDispatcher::controlHistoryAgain);
}

void ContentNameDispatcher::controlHistoryAgain() {
    // A link of level 0 is marked only while its page is the current one. Other levels look
    // through the history as far as the given depth.
    isInHistory_ = defaultLevel == 0
                       ? History::isCurrentPageNamed(name())
                       : History::isHistoryContainsThePageNamed(name(), maxDepthToSearchOnHistory_);
}

void ContentNameDispatcher::unLoad() {
    History::historyDispatcher().removeEventListeners(this);
    removeEventListener(Event::ENTER_FRAME, this, &ContentNameDispatcher::animate);
}

void ContentNameDispatcher::animate() {
    gotoAndStop(currentFrame() + (isInHistory_ ? 1 : -1));
}

void ContentNameDispatcher::generateLink() {
    // Stands before the test for unnamed clips, so forceToActLikeBack works for those too.
    if (name() == backButtonDispatcher || forceToActLikeBack) {
        dispatchEvent(History::lastPage());
        return;
    }
    // A clip that the art did not name is called "instance" and a number.
    if (name().contains(u"instan"))
        return;

    LinkData link;
    // The home page gets level 0 whatever defaultLevel is. The comparison uses the clip's own
    // name, before any translation.
    link.level = name() == Contents::homeID ? 0 : defaultLevel;
    link.id = Contents::langEnabled() ? Contents::lang().t.translate(name()) : name();
    dispatchEvent(link.event(false, refresh));
}

} // namespace tavelin
