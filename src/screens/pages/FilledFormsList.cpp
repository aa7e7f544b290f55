/*
 * Fills a page's list of filled forms and its two counters, all found by searching the page at any
 * depth, so that pages with different layouts can share it.
 */
#include "screens/pages/FilledFormsList.h"

#include "content/navigation/AppEvent.h"
#include "foundation/display/Obj.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/DynamicLinks.h"

namespace tavelin {

void showFilledForms(MovieClip& page, const std::optional<std::vector<int>>& includes) {
    const Ref<FeedbackManager> forms = Manager::feedBackManager();
    const auto list = Obj::findThisClass<DynamicLinks>(&page, true);
    // Stops the row's page change here, before it can travel on and be followed as a link.
    list->addEventListener(AppEvent::PAGE_CHANGES, &page,
                           [](Event& event) { event.stopImmediatePropagation(); });
    list->setUp(forms->pageData(includes));

    const auto showCount = [&](const QString& name, quint32 count) {
        // The page must hold a clip of each name, since the first match is used unchecked.
        Obj::getAllChilds(name, &page, true).front().as<TitleText>()->setUp(QString::number(count));
    };
    showCount("completed_mc", forms->completedForms());
    showCount("canseled_mc", forms->canseledForms());
}

} // namespace tavelin
