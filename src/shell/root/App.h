#pragma once

#include "content/navigation/AppEventContent.h"
#include "content/navigation/MenuEvent.h"
#include "content/navigation/TitleEvent.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

class Intro;
class MainAnim;
class MenuManager;
class PageManager;
class TitleManager;

struct AppOptions {
    bool autoPlayThePageMusics = false;
    bool skipAllAnimations = false;
    /// Any value but 0 switches the touch shine on.
    quint32 activateShineEffect = 0;
    bool PlaySounOnBackGroundTo = false;
};

/// Base of the application's root clip: routes the page and title events that bubble up to it, and
/// takes the back key. Build it with `Stage::placeRoot`.
///
/// It finds its parts by class on frame 1 of its symbol; only the page manager is required. As
/// always in C++, what a constructor calls does not reach a subclass's override.
class App : public MovieClip {
public:
    struct Settings {
        /// The shell's clips jump to their target frames.
        bool skipAnimations = false;
        /// A short vibration at every page-change request.
        bool pageVibrate = true;
        /// Whether the text of a title event is shaped.
        bool isArabic = true;
    };
    static Settings& settings();

    explicit App(const AppOptions& options = {});

    /// The last accepted request, or the home event after the intro; null before either.
    static const AppEvent* currentAppEvent();
    static Ref<DisplayObject> currentMenu();
    static bool isInHome();
    static bool haveShiner();
    /// True once the containers have been given their first event.
    bool appIsReady() const { return appIsReady_; }

    static void showShineEffect(const Ref<DisplayObject>& element);
    static void changePage(const QString& pageId, qint32 level = -1,
                           const Ref<Object>& dunamicData = nullptr,
                           bool forceToRefreshPage = false);
    /// Rebuilds the page that is shown.
    static void refresh();

    /// A hook: the id of each accepted request that carries a page record.
    virtual void setPageId(const QString& /*pageId*/) {}

protected:
    virtual void removeCurrentMenu(MenuEvent& event);
    virtual void setTheCurrentMenu(MenuEvent& event);
    virtual void changeTheTitle(TitleEvent& event);
    virtual void controllBackButton(KeyboardEvent& event);

    virtual void stopIntro();
    /// Covers the application with the intro, which rewinds and stays until `playIntro`.
    virtual void resetIntro();
    virtual void playIntro();
    /// The intro ends on the next frame.
    virtual void skipIntro();
    virtual void intoIsOver();
    /// Runs each time the intro has left the screen.
    virtual void appIsStarts();

    /// True when the request was accepted. A web address opens outside the application; the page
    /// that is shown is refused unless it is the home page or the request asks for a reload.
    virtual bool managePages(AppEvent& event);
    /// A hook: true on entering the home page, false on entering any other.
    virtual void hopePageOppened(bool /*isHome*/) {}
    /// Hands the current event to the containers.
    virtual void changePage(AppEvent& event);
    virtual void backToHomePage();
    virtual void showExternalPages();

    Ref<PageManager> pageManagerObject;
    Ref<MenuManager> menuManagerObject;
    Ref<TitleManager> titleManager;
    Ref<Intro> introMC;
    Ref<MainAnim> mainAnim;

private:
    void manageAllAnimatedPaged(const std::shared_ptr<AppEvent>& event);

    AppOptions options_;
    bool appIsReady_ = false;
};

} // namespace tavelin
