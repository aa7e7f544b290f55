#include "screens/pages/LocationItem.h"

#include "content/navigation/AppEventContent.h"
#include "survey/records/TodoLocationCodeFormViewModel.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

void LocationItem::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    const auto pair = linkData.dynamicData.as<TodoLocationCodeFormViewModel>();
    myTitle->setUp(pair->TodoLocationCode->LocationCodeId);
}

void LocationItem::activateClick() {
    // The link's id is the server's text for the location, and never an address to open.
    dispatchEvent(AppEventContent(myLinkData));
}

} // namespace tavelin
