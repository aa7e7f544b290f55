#include "screens/pages/FormDetailPage.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "media/location/MyLocation.h"
#include "runtime/display/MouseEvent.h"
#include "screens/elements/Prose.h"
#include "screens/elements/SingleNumber.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopButton.h"

namespace tavelin {

namespace {

void askForLocation() {
    // Says nothing when location is already on or the device does not support it. Otherwise the
    // settings open once the hint is closed.
    if (MyLocation::isOn() || !MyLocation::isProfesionalLocationSupports())
        return;
    Hints::show(Contents::lang().t["switch_location_on"],
                {.delyTime = 0, .onClose = [] { MyLocation::openLocationSetting(); }});
}

} // namespace

void FormDetailPage::setUp(const PageData& pageData) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    askForLocation();
    // The badge is optional in the page's layout.
    if (const auto badge = Obj::findThisClass<SingleNumber>(this))
        badge->setUp(todo->SamplingTableModel->leftForms());
    setUpButtons(pageData);

    const Ref<FormFormViewModel> form = Manager::todoManager()->getSelectedTodosForm();
    showProse(*getChildByName<TextParag>("description_mc"),
              todo->Project->Description + u'\n' + (form ? form->Form->Description : QString()));
    dispatchEvent(TitleEvent(form ? form->Form->Title : todo->FormTitle));
}

void FormDetailPage::setUpButtons(const PageData& pageData) {
    const auto wire = [this](const char* name, const QString& label, auto action, int look = 1) {
        const auto button = getChildByName<PopButton>(name);
        button->setUp(label, 0, look);
        button->addEventListener(MouseEvent::CLICK, this, std::move(action));
    };
    // Each handler keeps its own copy of the link, because the click comes long after setUp and
    // its page data are gone.
    const auto wireLink = [&](const char* name, const LinkData& link) {
        wire(name, link.name, [this, link] { dispatchEvent(AppEventContent(link)); });
    };
    const LinkData& demo = pageData.link1(3);

    // With no forms left it looks disabled, and a tap still says why.
    const Ref<TodoFormViewModel> todo = selectedTodo();
    // Decides only the look: 3 forms left gives look 1, and 0 gives look 2.
    const bool formsLeft = todo && todo->SamplingTableModel->leftForms() > 0;
    wire(
        "add_mc", "", [this, link = pageData.link1(0)] { addForm(link); }, formsLeft ? 1 : 2);
    wireLink("b_table_mc", pageData.link1(1));
    wireLink("b_location_mc", pageData.link1(2));
    // The demo passes false where a real form passes true, and it is offered whatever number of
    // forms is left.
    wire("b_demo_mc", demo.name, [this, demo] { startForm(false, demo); });
    wireLink("b_saved_mc", pageData.link1(4));
}

void FormDetailPage::addForm(const LinkData& link) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    if (todo->SamplingTableModel->leftForms() > 0)
        startForm(true, link);
    else
        Hints::show(Contents::lang().t["this_form_is_completed"]);
}

} // namespace tavelin
