/*
 * Registers the shell's clip classes under dotted names, so that they can be found by a string at
 * run time. Each name is spelled out here as text, so renaming a C++ class leaves its registered
 * name as it was. The function has to run before the first look-up by one of these names.
 */
#include "shell/ShellClasses.h"

#include "runtime/core/ClassRegistry.h"
#include "shell/containers/BackMenuManager.h"
#include "shell/containers/Intro.h"
#include "shell/containers/MainAnim.h"
#include "shell/containers/MenuManager.h"
#include "shell/containers/PageContentBaseClass.h"
#include "shell/containers/PageManager.h"
#include "shell/containers/TitleManager.h"
#include "shell/feedback/NextLevelContentNameDispatcher.h"
#include "shell/services/DeveloperPage.h"

namespace tavelin {

void registerShellClasses() {
    // The prefix carries its own closing dot because the parts are simply joined:
    // "appManager.animatedPages." and "Intro" give "appManager.animatedPages.Intro".
    const QString animated = "appManager.animatedPages.";
    ClassRegistry::add<BackMenuManager>(animated + "BackMenuManager");
    ClassRegistry::add<Intro>(animated + "Intro");
    ClassRegistry::add<MainAnim>(animated + "MainAnim");
    ClassRegistry::add<MenuContainer>(animated + "pageManager.MenuContainer");
    ClassRegistry::add<MenuManager>(animated + "pageManager.MenuManager");
    ClassRegistry::add<PageContainer>(animated + "pageManager.PageContainer");
    ClassRegistry::add<PageManager>(animated + "pageManager.PageManager");
    ClassRegistry::add<TitleManager>(animated + "pageManager.TitleManager");

    const QString elements = "contents.displayElements.";
    ClassRegistry::add<ContentNameDispatcher>(elements + "ContentNameDispatcher");
    ClassRegistry::add<DeveloperPage>(elements + "DeveloperPage");
    ClassRegistry::add<NextLevelContentNameDispatcher>(elements + "NextLevelContentNameDispatcher");
    ClassRegistry::add<PageContentBaseClass>("contents.interFace.PageContentBaseClass");
}

} // namespace tavelin
