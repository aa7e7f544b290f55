/*
 * Turns a click into a question, and signs out only from the callback handed to it.
 */
#include "screens/elements/UserButton.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "runtime/display/MouseEvent.h"
#include "shell/root/AppWithContent.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/Hints.h"

namespace tavelin {

UserButton::UserButton() {
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &UserButton::askToLock);
}

void UserButton::askToLock() {
    if (AppWithContent::permitionRequiredToChangePage())
        return;
    // The callback captures nothing, so it does not depend on this button still being there when
    // the member answers.
    Hints::ask("", Contents::lang().t["are_you_sure_to_lock"],
               [] { Manager::userManager()->logoutUser(false); });
}

} // namespace tavelin
