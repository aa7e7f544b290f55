#include "screens/pages/LocalFormsPage.h"

#include "runtime/display/MouseEvent.h"
#include "screens/pages/FilledFormsList.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/PopButton.h"

namespace tavelin {

void LocalFormsPage::setUp(const PageData& pageData) {
    const auto add = getChildByName<PopButton>("add_mc");
    add->setUp("");
    // The link is copied into the handler, which outlives the page data.
    add->addEventListener(MouseEvent::CLICK, this,
                          [this, link = pageData.link1(0)] { startForm(true, link); });
    showFilledForms(*this, std::vector{Manager::todoManager()->getSelectedTodoId()});
}

} // namespace tavelin
