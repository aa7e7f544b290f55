#include "screens/pages/LocationSelector.h"

#include "content/navigation/AppEventContent.h"
#include "foundation/display/Obj.h"
#include "survey/managers/Manager.h"
#include "widgets/lists/DynamicLinks.h"

namespace tavelin {

void LocationSelector::setUp(const PageData& pageData) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    // Set before the branch, since both the direct way on and a later tap follow it.
    next_ = pageData.link2(0);
    if (todo->TodoLocationCodes.empty()) {
        dispatchEvent(AppEventContent(next_));
        return;
    }

    PageData rows;
    for (const Ref<TodoLocationCodeFormViewModel>& pair : todo->TodoLocationCodes)
        rows.links1.push_back(LinkData().createLinkFor(pair->LocationCode->Id, pair));
    const auto list = Obj::findThisClass<DynamicLinks>(this);
    list->addEventListener(AppEvent::PAGE_CHANGES, this, &LocationSelector::rowTapped);
    list->setUp(rows);
}

void LocationSelector::rowTapped(AppEventContent& event) {
    // The row's own event must not travel on, or its location id would be taken for a page to
    // open.
    event.stopImmediatePropagation();
    Manager::feedBackManager()->updateLocation(
        event.linkData.dynamicData.as<TodoLocationCodeFormViewModel>()->LocationCode);
    dispatchEvent(AppEventContent(next_));
}

} // namespace tavelin
