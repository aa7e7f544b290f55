#pragma once

#include "runtime/core/Timer.h"
#include "runtime/host/InvokeEvent.h"
#include "shell/root/App.h"
#include "shell/root/PageGuard.h"

namespace tavelin {

class KeyboardLift;

struct AppWithContentOptions {
    /// Reads the language file and translates the pages.
    bool supportsMultiLanguage = false;
    /// The language restyles what joins the stage.
    bool autoLanguageConvertEnabled = true;
    /// A page with several frames plays those instead of the page manager's transition.
    bool animagePageContents = false;
    bool autoChangeMusics = false;
    /// Also leaves the version check out.
    bool skipAllAnimations = false;
    bool manageStageManager = false;
    bool loadConfig = false;
    bool addVersionControll = true;
    /// Only checks at the start that the developer page can be built.
    bool addTheDeveloperPage = false;
    quint32 activateShineEffect = 1;
    bool PlaySounOnBackGroundTo = false;
    /// Needs the pop-up dialog.
    bool activateRankSystem = false;
    bool activateURLCaller = false;
    /// They never start on Android.
    bool activateWorkers = true;
    /// A swipe goes back; implies `manageStageManager`.
    bool activateBackSwap = false;
};

/// The root of an application whose pages come from the data files. Its constructor is the
/// start-up; it adds the page-change guard, the history and the version check to the routing.
class AppWithContent : public App {
public:
    explicit AppWithContent(const AppWithContentOptions& options = {});

    /// Where a scrolling page runs: the home page's content size, else the stage's, grown with the
    /// screen.
    static QRectF contentRect();
    /// True while a page on the stage guards page changes.
    static bool permitionRequiredToChangePage();

    /// Set when the application listens for its URL scheme.
    QString URISchemId;

protected:
    virtual void URICalled(InvokeEvent& event);
    virtual void letThePreventedAppEventRelease(PageControllEvent& event);
    virtual void preventPageChanging(PageControllEvent& event);
    virtual void activateStageManager(double debugWidth = 0, double debugHeight = 0,
                                      bool listenToStageRotation = true);
    bool managePages(AppEvent& event) override;
    /// Runs as soon as the data files have been read.
    virtual void startApp();
    /// Tells the user that this version is outdated. False lets it run all the same.
    virtual bool isExpired(const QString& hint, const QString& link);

private:
    // In AppWithContentStart.cpp.
    void readContents();
    void followStageSize();
    void listenForURLScheme();
    void setUpDialogs();

    void currentVersionIsOk();
    void stopThisVersion(const QString& theHint, const QString& appURL);
    void openDownloadLink();

    AppWithContentOptions options_;
    PageGuard guard_;
    QSizeF contentSize_;
    quint32 mouseClickCounter_ = 0;
    Timer storeTimer_;
    Ref<KeyboardLift> keyboardLift_;

    struct Instance {
        Weak<AppWithContent> root;
    };
};

} // namespace tavelin
