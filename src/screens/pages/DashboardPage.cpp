#include "screens/pages/DashboardPage.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/navigation/History.h"
#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "foundation/display/AnimData.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MouseEvent.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/elements/ScreenDate.h"
#include "survey/managers/FeedBackEvent.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/DynamicLinks.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopButton.h"

namespace tavelin {

namespace {

void conceal(const Ref<DisplayObject>& part) {
    AnimData::cancel(part);
    part->setVisible(false);
    part->setAlpha(0);
}

void reveal(const Ref<DisplayObject>& part) {
    part->setVisible(true);
    AnimData::fadeIn(part);
}

} // namespace

DashboardPage::DashboardPage()
    : refresh_(getChildByName<MovieClip>("refresh_mc")),
      list_(Obj::findThisClass<DynamicLinks>(this)),
      busy_(Obj::findThisClass<PreLoaderClass>(this)),
      noList_(getChildByName<MovieClip>("no_list_mc")),
      stale_(getChildByName<TitleText>("stale_list_mc")) {
    if (!refresh_)
        refresh_ = make<MovieClip>();
    AnimData::rewind(refresh_);
    list_->setAlpha(0);
    const auto retry = noList_->getChildByName<PopButton>("retry_mc");
    retry->setUp(Contents::lang().t["try_again"]);
    retry->addEventListener(MouseEvent::CLICK, this, &DashboardPage::refresh);
    conceal(noList_);
    stale_->setVisible(false);
}

void DashboardPage::setUp(const PageData& pageData) {
    page_ = pageData;
    list_->addEventListener(AppEvent::PAGE_CHANGES, this, &DashboardPage::rowTapped);
    Manager::todoManager()->addEventListener(FeedBackEvent::ALL_FORMS_READY, this,
                                             &DashboardPage::showList);
    Manager::todoManager()->addEventListener(FeedBackEvent::TODOS_FAILED, this,
                                             &DashboardPage::listFailed);
    Obj::setButton(refresh_, {this, &DashboardPage::refresh});
    refresh();
    // The list is being asked for behind an older one, which need not keep the member waiting
    // again each time the page comes back.
    if (Manager::todoManager()->listIsStale())
        showList();
}

void DashboardPage::UnLoad(Event& event) {
    PageContentBaseClass::UnLoad(event);
    Manager::todoManager()->removeEventListeners(this);
}

void DashboardPage::refresh() {
    // A list on show stays while a fresh one is asked for, which a slow link may take long to give;
    // from a project's todos the control leads back to the projects at once.
    if (list_->visible()) {
        if (std::exchange(showsProject_, false))
            showList();
        conceal(refresh_);
        return Manager::todoManager()->askAgain();
    }
    conceal(refresh_);
    conceal(list_);
    conceal(noList_);
    conceal(busy_);
    reveal(busy_);
    stale_->setVisible(false);
    Manager::todoManager()->askAgain();
}

void DashboardPage::showList() {
    showsProject_ = false;
    const RecordList<ProjectViewModel> projects = Manager::todoManager()->myProjectsList();
    // Todos whose forms are neither at hand nor stored do not make an empty list.
    if (projects.empty() && Manager::todoManager()->awaitsForms())
        return showNoList();
    // While this page plays out, the title bar already belongs to the next one.
    if (History::isCurrentPageNamed(page_.id))
        dispatchEvent(TitleEvent(page_.title));
    AnimData::rewind(refresh_);
    reveal(refresh_);
    reveal(list_);
    conceal(busy_);
    conceal(noList_);
    tellWhetherStale();

    if (projects.size() <= 1)
        return list_->setUp(Manager::todoManager()->getTodosPageData(0, page_));

    Contents::config().set("showProjectTitleInDashboard", false);
    PageData rows = page_;
    for (const Ref<ProjectViewModel>& project : projects)
        rows.links1.push_back(project->linkData());
    list_->setUp(rows);
}

void DashboardPage::listFailed() {
    // The todos of an earlier list stay at hand, and the list is asked for again behind them.
    if (!Manager::todoManager()->getTodos())
        showNoList();
    else if (busy_->visible())
        showList();
    else
        tellWhetherStale();
    if (list_->visible() && !refresh_->visible())
        reveal(refresh_);
}

void DashboardPage::tellWhetherStale() {
    const TodoManager& todos = *Manager::todoManager();
    stale_->setVisible(todos.listIsStale());
    if (!todos.listIsStale())
        return;
    QString notice =
        Contents::lang().t[todos.listTooLong() ? "new_list_too_long" : "list_not_updated"];
    if (const std::optional<Date> received = todos.listReceived()) {
        notice += u' ' + QString(Contents::lang().t["list_received_at"])
                             .replace("%1", ScreenDate::day(*received))
                             .replace("%2", ScreenDate::time(*received));
    }
    stale_->setUp(notice);
}

void DashboardPage::showNoList() {
    if (History::isCurrentPageNamed(page_.id))
        dispatchEvent(TitleEvent(page_.title));
    // The list may have come when none of its forms has.
    const TodoManager& todos = *Manager::todoManager();
    noList_->getChildByName<TitleText>("message_mc")
        ->setUp(Contents::lang().t[todos.getTodos()      ? "forms_not_received"
                                   : todos.listTooLong() ? "list_too_long"
                                                         : "todos_not_received"]);
    conceal(refresh_);
    conceal(list_);
    conceal(busy_);
    reveal(noList_);
    stale_->setVisible(false);
}

void DashboardPage::rowTapped(AppEventContent& event) {
    event.stopImmediatePropagation();
    if (const auto project = event.linkData.dynamicData.as<ProjectViewModel>()) {
        AnimData::forward(refresh_);
        showsProject_ = true;
        dispatchEvent(TitleEvent(project->Title));
        list_->setUp(Manager::todoManager()->getTodosPageData(project->Id, page_));
    } else if (const int todoId = toInt32(toNumber(event.linkData.id));
               Manager::todoManager()->canBeFilled(todoId)) {
        Manager::todoManager()->selectTodo(todoId);
        dispatchEvent(AppEventContent(page_.link2(0)));
    } else {
        Hints::show(Contents::lang().t["form_cannot_be_filled"]);
    }
}

} // namespace tavelin
