#include "screens/pages/TodoLinkItem.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "screens/elements/ScreenDate.h"
#include "screens/elements/SingleNumber.h"
#include "survey/managers/Manager.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

TodoLinkItem::TodoLinkItem()
    : title_(getChildByName<TitleText>("title_1_mc")),
      detail_(getChildByName<TitleText>("title_2_mc")),
      badge_(Obj::findThisClass<SingleNumber>(this, true)) {}

void TodoLinkItem::setUp(const LinkData& linkData) {
    myLinkData = linkData;
    // The cast is empty for any other record, which is then taken to be a project.
    if (const auto todo = linkData.dynamicData.as<TodoFormViewModel>())
        showTodo(*todo);
    else
        showProject(*linkData.dynamicData.as<ProjectViewModel>());
}

void TodoLinkItem::showTodo(const TodoFormViewModel& todo) {
    const Ref<FormFormViewModel> form = Manager::todoManager()->getFormFromTodoId(todo.Todo->Id);
    QString title = form ? form->Form->Title : todo.FormTitle;
    // With the flag on, project "Health" and form "Visit" read "Health-Visit".
    if (Contents::config().flag("showProjectTitleInDashboard"))
        title.prepend(todo.Project->Title + u'-');

    title_->setUp(title);
    // Such a todo says so in place of its date, and has no forms to offer.
    if (!Manager::todoManager()->canBeFilled(todo.Todo->Id)) {
        if (detail_)
            detail_->setUp(Contents::lang().t["form_cannot_be_filled"]);
        if (badge_)
            badge_->setVisible(false);
        return;
    }
    if (detail_)
        detail_->setUp(ScreenDate::day(todo.Todo->StartDateTime), {.arabicText = false});
    // The badge counts the forms still left.
    if (badge_)
        badge_->setUp(todo.SamplingTableModel->leftForms());
}

void TodoLinkItem::showProject(const ProjectViewModel& project) {
    title_->setUp(project.Title);
    if (detail_)
        detail_->setUp(project.Description, {.splitIfToLong = true});
    if (badge_)
        badge_->setVisible(false);
}

} // namespace tavelin
