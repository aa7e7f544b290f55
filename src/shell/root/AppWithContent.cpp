/*
 * Adds to the page routing a guard that can hold a request back, the developer page, the history
 * and the version check. A request meets the guard first, then the test for the developer page,
 * then the base class; only an accepted one can enter the history. Once the data is read, startApp
 * announces the contents, plays the intro and may ask for the version. The answer either lets the
 * intro go on or brings it back as a cover and leads the user to the store.
 */
#include "shell/root/AppWithContent.h"

#include "content/language/Language.h"
#include "content/navigation/History.h"
#include "content/pages/Contents.h"
#include "foundation/device/Alert.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/display/MouseEvent.h"
#include "shell/containers/Intro.h"
#include "shell/services/DeveloperPage.h"
#include "shell/services/VersionController.h"
#include "widgets/gestures/SliderManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavelin {

namespace {

constexpr qint64 storeDelay = 3000;

HttpRequest versionRequest() {
    const QJsonObject body{{"AppId", DevicePrefrence::appID()}};
    return {.url = Contents::config().version_controll_url,
            .method = HttpMethod::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

} // namespace

QRectF AppWithContent::contentRect() {
    Log::debug("AppWithContent.contentRect() >> Expired and moved to Config class");
    // Without a root the content counts as empty and only the stage delta is left. A content size
    // of 768 x 1024 with a delta of 0 x 200 gives 768 x 1224.
    const Ref<AppWithContent> root = service<Instance>().root.lock();
    return {QPointF(),
            (root ? root->contentSize_ : QSizeF(0, 0)) + StageManager::stageDelta().size()};
}

bool AppWithContent::permitionRequiredToChangePage() {
    const Ref<AppWithContent> root = service<Instance>().root.lock();
    return root && root->guard_.isUp();
}

void AppWithContent::URICalled(InvokeEvent& event) {
    Log::debug("App is oppend from an other application : " + event.arguments.join(','));
}

void AppWithContent::letThePreventedAppEventRelease(PageControllEvent&) {
    // release() has already ended the guard, so managePages does not hold the same request a
    // second time.
    if (const std::shared_ptr<AppEvent> held = guard_.release())
        managePages(*held);
    else
        Log::debug("No AppEvent was prevented to be release");
}

void AppWithContent::preventPageChanging(PageControllEvent& event) {
    guard_.raise(event);
}

void AppWithContent::activateStageManager(double debugWidth, double debugHeight,
                                          bool listenToStageRotation) {
    StageManager::setUp(stage(), {debugWidth, debugHeight, listenToStageRotation});
}

bool AppWithContent::managePages(AppEvent& event) {
    if (guard_.holds(event))
        return false;
    if (event.myID == AppEvent::developer_static_pageid) {
        DeveloperPage::open();
        return false;
    }
    SliderManager::hide();
    if (!App::managePages(event))
        return false;

    if (const auto* link = dynamic_cast<AppEventContent*>(&event)) {
        if (!link->SkipHistory)
            History::pushHistory(link->linkData);
        // A soft keyboard changes the drawing area, and a page must not be laid out anew for that.
        if (!DevicePrefrence::isItPC() && mouseClickCounter_ > 0)
            StageManager::StopControllStageSize(event.myID != Contents::homeID);
    }
    return true;
}

void AppWithContent::startApp() {
    stage()->dispatchEvent(ContentsEvent());
    playIntro();
    if (options_.addVersionControll && !settings().skipAnimations &&
        !Contents::config().skipAnimations) {
        VersionController::controllVersion({this, &AppWithContent::currentVersionIsOk},
                                           {this, &AppWithContent::stopThisVersion},
                                           versionRequest(), DevicePrefrence::appVersion(), true);
    }
}

void AppWithContent::currentVersionIsOk() {
    // Takes back what stopThisVersion set up, so that neither a tap nor the timer opens the store.
    // An intro that has left its parent is not started again.
    stage()->removeEventListener(MouseEvent::CLICK, this, &AppWithContent::openDownloadLink);
    storeTimer_.stop();
    if (introMC && introMC->parent())
        playIntro();
}

void AppWithContent::stopThisVersion(const QString& theHint, const QString& appURL) {
    if (!isExpired(theHint, appURL))
        return;
    // The intro covers the application from here on. A tap opens the store at once, and the timer
    // opens it without one; the listener stays, so later taps open it again.
    resetIntro();
    stage()->addEventListener(MouseEvent::CLICK, this, &AppWithContent::openDownloadLink);
    storeTimer_.startOnce(storeDelay, {this, &AppWithContent::openDownloadLink});
}

void AppWithContent::openDownloadLink() {
    const QString address = VersionController::appStoreURL();
    if (Launcher::isWebOrStoreAddress(address))
        service<Launcher>().openAddress(address);
    else
        Log::warning("The version service named no web or store address: " + address);
}

bool AppWithContent::isExpired(const QString& hint, const QString&) {
    // The server's notice is in one language; the application knows what it means in the others.
    QString notice = Contents::hasLang() ? Contents::lang().toldOr(hint, "new_version") : hint;
    // The application's id goes right behind the first "ID": in "Update ID now" that is found at
    // 7, the insertion is made at 9, and the result reads "Update ID (x) now" for an id of x. A
    // notice without "ID" stays unchanged.
    if (const qsizetype at = notice.indexOf(u"ID"); at >= 0)
        notice.insert(at + 2, " (" + DevicePrefrence::appID() + ')');
    Alert::show(notice);
    return true;
}

} // namespace tavelin
