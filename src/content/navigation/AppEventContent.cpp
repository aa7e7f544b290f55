/*
 * Turns a link into a page request by joining it with the page record that Contents holds for its
 * id. Each construction also replaces the shared last link, from which currentLink and currentPage
 * answer.
 */
#include "content/navigation/AppEventContent.h"

#include "content/navigation/History.h"
#include "content/pages/Contents.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct LastMade {
    std::optional<LinkData> link;
};

} // namespace

AppEventContent::AppEventContent(const std::optional<LinkData>& pageLink, bool skipHistory,
                                 bool reload)
    : SkipHistory(skipHistory || !pageLink) {
    if (pageLink) {
        linkData = *pageLink;
        updateMyPageData(linkData.id, linkData.dynamicData);
    } else {
        linkData.id = refresh;
    }
    // Level 0 makes pushHistory drop every earlier entry, so home starts the trail anew.
    if (linkData.id == home)
        linkData.level = 0;
    service<LastMade>().link = linkData;
    // Comes last, because the type is known only after the lookup. It replaces the base part alone
    // and leaves link and page record as set above.
    AppEvent::operator=(AppEvent(pageData.type, PAGE_CHANGES, linkData.id, reload));
}

void AppEventContent::updateMyPageData(const QString& pageId, const Ref<Object>& dynamicData) {
    // Only a null id falls back to the link's; an empty one is looked up as it is.
    pageData = Contents::getPage(pageId.isNull() ? linkData.id : pageId);
    if (dynamicData)
        pageData.dynamicData = dynamicData;
}

std::shared_ptr<AppEvent> AppEventContent::keep() const {
    return std::make_shared<AppEventContent>(*this);
}

const std::optional<LinkData>& AppEventContent::currentLink() {
    return service<LastMade>().link;
}

QString AppEventContent::currentPage() {
    return currentLink().value_or(Contents::homeLink()).id;
}

bool AppEventContent::backAvailable() {
    Log::debug("backAvailable methode is moved from AppEventContent to History Class");
    return History::backAvailable();
}

AppEventContent AppEventContent::lastPage() {
    Log::debug("lastPage methode is moved from AppEventContent to History Class");
    return History::lastPage();
}

} // namespace tavelin
