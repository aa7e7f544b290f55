#pragma once

#include "content/pages/PageData.h"
#include "shell/containers/PageContentBaseClass.h"

namespace tavelin {

class AppEventContent;
class DynamicLinks;
class PreLoaderClass;
class TitleText;

/// The member's todos, or first their projects when there are several. Every refresh lists them
/// anew, from the top level, and a list on show stays until then. When there is no list to show, it
/// says so, with a way to try again; when the list is an older one because the server has not given
/// a new one, it says so quietly.
class DashboardPage final : public PageContentBaseClass {
public:
    DashboardPage();

    void setUp(const PageData& pageData) override;

private:
    void UnLoad(Event& event) override;

    void refresh();
    void showList();
    void listFailed();
    void showNoList();
    void tellWhetherStale();
    void rowTapped(AppEventContent& event);

    /// Stands on its last frame while one project's todos show.
    Ref<MovieClip> refresh_;
    Ref<DynamicLinks> list_;
    Ref<PreLoaderClass> busy_;
    Ref<MovieClip> noList_;
    Ref<TitleText> stale_;
    PageData page_;
    /// The list holds one project's todos.
    bool showsProject_ = false;
};

} // namespace tavelin
