/*
 * Binds the screen classes to the string names under which the class registry knows them. Each
 * name is a dotted path, joined here from a shared prefix and the rest. The compiler does not
 * compare these strings with the C++ classes, so renaming a class leaves its registered name as it
 * was.
 */
#include "screens/ScreensClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "screens/Tavelin.h"
#include "screens/elements/CurrentDate.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/elements/SingleNumber.h"
#include "screens/elements/UserButton.h"
#include "screens/pages/DashboardPage.h"
#include "screens/pages/FeedbackMap.h"
#include "screens/pages/FeedbackTablePage.h"
#include "screens/pages/FilledFormsLink.h"
#include "screens/pages/FormDetailPage.h"
#include "screens/pages/LocalFormsPage.h"
#include "screens/pages/LocalFormsPageFull.h"
#include "screens/pages/LocationItem.h"
#include "screens/pages/LocationSelector.h"
#include "screens/pages/LoginPage.h"
#include "screens/pages/MessageContent.h"
#include "screens/pages/MessageLinkItem.h"
#include "screens/pages/MessagesPage.h"
#include "screens/pages/TodoLinkItem.h"
#include "screens/questions/QuestionClasses.h"

namespace tavelin {

void registerScreensClasses() {
    // Has no prefix, and must stay the same string that `launchTavelin` hands to `Host::start`.
    ClassRegistry::add<Tavelin>("Tavelin");

    // The prefix ends with a dot because the names are simply appended to it.
    const QString elements = "rudaZevi.ui.elements.";
    ClassRegistry::add<CurrentDate>(elements + "CurrentDate");
    ClassRegistry::add<PreLoaderClass>(elements + "PreLoaderClass");
    ClassRegistry::add<SingleNumber>(elements + "SingleNumber");
    ClassRegistry::add<UserButton>(elements + "UserButton");

    // Most pages add a group of their own: "dashboard.DashboardPage" becomes
    // "rudaZevi.ui.pages.dashboard.DashboardPage", while `LoginPage` stands directly under the
    // prefix.
    const QString pages = "rudaZevi.ui.pages.";
    ClassRegistry::add<LoginPage>(pages + "LoginPage");
    ClassRegistry::add<DashboardPage>(pages + "dashboard.DashboardPage");
    ClassRegistry::add<TodoLinkItem>(pages + "dashboard.TodoLinkItem");
    ClassRegistry::add<FormDetailPage>(pages + "formDetail.FormDetailPage");
    ClassRegistry::add<FeedbackTablePage>(pages + "feedbackTable.FeedbackTablePage");
    ClassRegistry::add<FeedbackMap>(pages + "feedbackMap.FeedbackMap");
    ClassRegistry::add<LocationSelector>(pages + "locations.LocationSelector");
    ClassRegistry::add<LocationItem>(pages + "locations.LocationItem");
    ClassRegistry::add<LocalFormsPage>(pages + "localForms.LocalFormsPage");
    ClassRegistry::add<LocalFormsPageFull>(pages + "localForms.LocalFormsPageFull");
    ClassRegistry::add<FilledFormsLink>(pages + "localForms.FilledFormsLink");
    ClassRegistry::add<MessagesPage>(pages + "messages.MessagesPage");
    ClassRegistry::add<MessageLinkItem>(pages + "messages.MessageLinkItem");
    ClassRegistry::add<MessageContent>(pages + "messages.MessageContent");

    // Question classes are registered through their own function, so one call from `launchTavelin`
    // covers them too.
    registerQuestionClasses();
}

} // namespace tavelin
