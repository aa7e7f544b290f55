/*
 * Turns the page and title events that reach the root into work for the containers, and keeps the
 * one routing record that the static functions share. managePages refuses a page request or stores
 * it as the current event. The containers are then given that stored event: at once when there is
 * no main animation or the request goes home, otherwise when the animation reports that it is
 * ready. The end of the intro leads to appIsStarts, which announces the start and puts a fresh
 * event in the record.
 */
#include "shell/root/App.h"

#include "content/navigation/History.h"
#include "content/text/StringFunctions.h"
#include "foundation/device/Alert.h"
#include "foundation/display/AnimData.h"
#include "foundation/display/Obj.h"
#include "media/sound/SoundPlayer.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "shell/containers/Intro.h"
#include "shell/containers/MainAnim.h"
#include "shell/containers/MenuManager.h"
#include "shell/containers/PageManager.h"
#include "shell/containers/TitleManager.h"
#include "shell/feedback/Shiner.h"
#include "shell/services/ContentSoundManager.h"

namespace tavelin {

namespace {

// The root, the shine layer and the menu are held weakly, so this record does not keep them alive;
// the current event is shared, so it outlives the dispatch that brought it.
struct Routing {
    App::Settings settings;
    Weak<App> root;
    Weak<Shiner> shiner;
    Weak<DisplayObject> menu;
    /// Shared with the containers, which clear its `reload` once they have rebuilt the page.
    std::shared_ptr<AppEvent> current;
    bool inHome = true;
};

Routing& routing() {
    return service<Routing>();
}

// With page "a" current, a second request for "a" is refused, but it passes with `reload` set or
// when the current event is a refresh. With no current event, only a refresh is refused.
bool isRefused(const AppEvent& request, const AppEvent* current) {
    if (current && current->myID == request.myID && request.myID != AppEvent::home &&
        current->myType != AppEvent::refresh && !request.reload) {
        Log::debug("Duplicated page id : " + request.myID);
        return true;
    }
    if (request.myType == AppEvent::refresh && (!current || current->myType == AppEvent::home)) {
        Log::debug("refresh is not works on home page");
        return true;
    }
    return false;
}

} // namespace

App::App(const AppOptions& options)
    : pageManagerObject(Obj::findThisClass<PageManager>(this, true)),
      menuManagerObject(Obj::findThisClass<MenuManager>(this, true)),
      titleManager(Obj::findThisClass<TitleManager>(this, true)),
      introMC(Obj::findThisClass<Intro>(this, true)),
      mainAnim(Obj::findThisClass<MainAnim>(this, true)),
      options_(options) {
    if (options.activateShineEffect != 0)
        routing().shiner = stage()->addChild(make<Shiner>());
    Obj::setShineHook(&App::showShineEffect);
    routing().root = this;
    settings().skipAnimations = options.skipAllAnimations;

    if (mainAnim) {
        mainAnim->addEventListener(AppEvent::MAIN_ANIM_IS_READY, this,
                                   [this](AppEvent& event) { changePage(event); });
    }
    // Without an intro there is no FINISHED to wait for, so the start runs inside the constructor.
    if (introMC)
        introMC->addEventListener(Intro::FINISHED, this, &App::intoIsOver);
    else
        App::appIsStarts();

    addEventListener(AppEvent::PAGE_CHANGES, this, &App::managePages);
    addEventListener(TitleEvent::CHANGE_TITLE, this, &App::changeTheTitle);
    service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                            &App::controllBackButton);
    SoundPlayer::preventExitHandler();
    routing().inHome = true;
    addEventListener(MenuEvent::MENU_READY, this, &App::setTheCurrentMenu);
    addEventListener(MenuEvent::MENU_DELETED, this, &App::removeCurrentMenu);
}

App::Settings& App::settings() {
    return routing().settings;
}

const AppEvent* App::currentAppEvent() {
    return routing().current.get();
}

Ref<DisplayObject> App::currentMenu() {
    return routing().menu.lock();
}

bool App::isInHome() {
    return routing().inHome;
}

bool App::haveShiner() {
    return bool(routing().shiner);
}

void App::showShineEffect(const Ref<DisplayObject>& element) {
    if (haveShiner())
        routing().shiner->add(element);
    else
        Log::debug("Shiner is not activated on project");
}

void App::changePage(const QString& pageId, qint32 level, const Ref<Object>& dunamicData,
                     bool forceToRefreshPage) {
    // Sent through the root as an event, so that a request from code meets the same checks as one
    // that bubbles up from a control.
    routing().root->dispatchEvent(
        LinkData().createLinkFor(pageId, dunamicData, level).event(false, forceToRefreshPage));
}

void App::refresh() {
    routing().root->dispatchEvent(AppEvent::refreshEvent());
}

void App::removeCurrentMenu(MenuEvent&) {
    routing().menu = nullptr;
}

void App::setTheCurrentMenu(MenuEvent& event) {
    routing().menu = event.menuTarget;
}

void App::changeTheTitle(TitleEvent& event) {
    if (!titleManager)
        return;
    // The title manager is fed page events elsewhere, so the bare title is wrapped in one with a
    // fresh page record.
    const auto change = std::make_shared<AppEventContent>(LinkData(), true, true);
    change->pageData = PageData();
    change->pageData.title = event.title;
    titleManager->isArabic = settings().isArabic;
    titleManager->setUp(change, true);
}

void App::controllBackButton(KeyboardEvent& event) {
    // With nothing to go back to, the key keeps its default action.
    if (event.isBack() && AppEventContent::backAvailable()) {
        event.preventDefault();
        dispatchEvent(AppEventContent::lastPage());
    }
}

void App::stopIntro() {
    if (introMC)
        introMC->stop();
}

void App::resetIntro() {
    if (!introMC)
        return;
    if (!introMC->parent())
        introMC->setAlpha(0);
    addChild(introMC);
    // Left playing, it could reach its end and leave before the rewinding has begun.
    introMC->stop();
    AnimData::rewind(introMC);
    AnimData::fadeIn(introMC);
}

void App::playIntro() {
    if (!introMC)
        return appIsStarts();
    AnimData::stopStepping(introMC);
    introMC->play();
}

void App::skipIntro() {
    // Frames count from 1: an intro of 120 frames is sent to frame 119 and still plays on into its
    // last one.
    if (introMC)
        introMC->gotoAndPlay(introMC->totalFrames() - 1);
}

void App::intoIsOver() {
    Obj::remove(introMC);
    appIsStarts();
}

// The current event is replaced between the two announcements: a listener to HOME_IS_READY finds
// the new one in currentAppEvent, while a listener to APP_STARTS still finds what was there
// before.
void App::appIsStarts() {
    ContentSoundManager::setUp(stage(), options_.PlaySounOnBackGroundTo);
    dispatchEvent(AppEvent({}, AppEvent::APP_STARTS));
    routing().current = std::make_shared<AppEvent>();
    if (mainAnim && !mainAnim->isOpened())
        mainAnim->goHome();
    dispatchEvent(AppEvent({}, AppEvent::HOME_IS_READY));
    Log::debug("The application has started");
}

// Vibration and shine come before the checks, so a refused request gives them too. On false the
// request was not stored, and inHome and the containers are as they were.
bool App::managePages(AppEvent& event) {
    if (settings().pageVibrate)
        Alert::vibratePuls();
    if (const auto control = event.target().as<DisplayObjectContainer>())
        showShineEffect(control);
    if (StringFunctions::isURL(event.myID)) {
        service<Launcher>().openAddress(event.myID);
        return false;
    }
    if (isRefused(event, currentAppEvent()))
        return false;

    // Stored before the main animation or a container is told, since changePage takes the request
    // from here and not from its argument.
    routing().current = event.keep();
    if (const PageData* page = event.page(); page && options_.autoPlayThePageMusics)
        ContentSoundManager::changeMainMusic(page->musicURL, page->musicVolume);
    // Without a main animation no MAIN_ANIM_IS_READY will come, so the containers are served here.
    if (!mainAnim)
        manageAllAnimatedPaged(routing().current);

    const bool goesHome = event.myType == AppEvent::home;
    routing().inHome = goesHome;
    if (goesHome) {
        backToHomePage();
        changePage(event);
    } else {
        showExternalPages();
    }
    hopePageOppened(goesHome);
    if (const PageData* page = currentAppEvent()->page())
        setPageId(page->id);
    return true;
}

// The argument is not used: if several requests were accepted while the animation ran, the
// containers get the last of them.
void App::changePage(AppEvent&) {
    appIsReady_ = true;
    if (routing().current)
        manageAllAnimatedPaged(routing().current);
}

void App::backToHomePage() {
    if (mainAnim)
        mainAnim->goHome();
}

void App::showExternalPages() {
    if (mainAnim)
        mainAnim->goInternalPage();
}

void App::manageAllAnimatedPaged(const std::shared_ptr<AppEvent>& event) {
    if (!pageManagerObject) {
        throw TextMessage("You forgot to add appManager.animatedPages.pageManager.PageManager to "
                          "your project.\n\n");
    }
    pageManagerObject->setUp(event);
    // A refresh rebuilds the page alone; menu and title stay as they are.
    if (AppEvent::isRefereshEvent(event.get()))
        return;
    // For an event that is not an AppEventContent the cast hands the menu manager null.
    if (menuManagerObject)
        menuManagerObject->setUp(std::dynamic_pointer_cast<AppEventContent>(event));
    if (titleManager)
        titleManager->setUp(event);
}

} // namespace tavelin
