// The start-up.

#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/images/WorkerFunctions.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/host/Application.h"
#include "shell/containers/PageManager.h"
#include "shell/root/AppWithContent.h"
#include "shell/root/KeyboardLift.h"
#include "shell/services/DeveloperPage.h"
#include "shell/services/PermissionControl.h"
#include "shell/services/RankingSystem.h"
#include "shell/services/ScreenShotGenerator.h"
#include "widgets/gestures/SliderManager.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopMenu1.h"

#include <cmath>

namespace tavelin {

namespace {

/// The foundation lies below the settings file, and so is handed its share.
void handDownSettings(const Config& config) {
    DevicePrefrence::Settings& device = DevicePrefrence::settings();
    // The pointers lead to the live settings, so the loop below writes straight into them.
    const std::pair<const char*, QString*> settings[] = {
        {"app_store_host", &device.appStoreHost},
        {"app_store_lookup_host", &device.appStoreLookupHost},
        {"play_store_host", &device.playStoreHost},
        {"cafe_bazaar_host", &device.cafeBazaarHost},
        {"myket_host", &device.myketHost},
        {"developer_page_url", &device.developerPageAddress},
        {"android_package_prefix", &device.androidPackagePrefix},
        {"online_probe_url", &device.onlineProbeAddress},
        {"device_access_code", &DeviceIdentifier::settings().accessCode},
    };
    // A name for which the config gives no text keeps the value already there: without
    // "online_probe_url" the probe address stays as it was.
    for (const auto& [name, setting] : settings)
        *setting = config.text(name).value_or(*setting);
}

// Gathers the findings in one text, so that there is at most one caution at the start, and none
// when the text stays empty.
void cautionAboutPackage(bool withDeveloperPage) {
    QString cautions = PermissionControl::missingPlatformEntries();
    if (withDeveloperPage) {
        // Building the page once and dropping it is the test; the text of the failure becomes part
        // of the caution.
        if (const QString failure = failureOf([] { make<DeveloperPage>(); }); !failure.isEmpty())
            cautions += "You have to add the DeveloperPage clip to the project: " + failure;
    }
    if (!cautions.isEmpty())
        PermissionControl::Caution(cautions);
}

void copyStageSize() {
    Contents::config().setStageOrgRect(StageManager::stageOldRect());
    Contents::config().setStageRect(StageManager::stageRect());
}

} // namespace

// The order of the steps matters. The base class comes first and finds the containers that are
// used below. The intro is stopped before the contents are read, because startApp sets it playing
// again once they are in. The steps that consult Contents::config() have to stay behind
// readContents.
AppWithContent::AppWithContent(const AppWithContentOptions& options)
    : App({.autoPlayThePageMusics = options.autoChangeMusics,
           .skipAllAnimations = options.skipAllAnimations,
           .activateShineEffect = options.activateShineEffect,
           .PlaySounOnBackGroundTo = options.PlaySounOnBackGroundTo}),
      options_(options) {
    DevicePrefrence::setUp();
    // managePages leaves the control of the stage size alone until the first press has been
    // counted.
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { ++mouseClickCounter_; });
    if (options.activateWorkers && !DevicePrefrence::isAndroid())
        WorkerFunctions::setUp();
    // Set before the contents are read, since contentRect and permitionRequiredToChangePage find
    // the root through it.
    service<Instance>().root = this;
    if (options.animagePageContents)
        PageManager::activatePageAnimation();
    App::stopIntro();

    readContents();
    if (options.manageStageManager || options.activateBackSwap)
        followStageSize();
    if (options.activateBackSwap)
        pageManagerObject->activateSwapBack();

    addEventListener(PageControllEvent::PREVENT_PAGE_CHANGING, this,
                     &AppWithContent::preventPageChanging);
    addEventListener(PageControllEvent::LET_PAGE_CHANGE, this,
                     &AppWithContent::letThePreventedAppEventRelease);
    // The option or the config is enough. The base constructor knew only the option, so the
    // setting is written again here.
    if (options.skipAllAnimations || Contents::config().skipAnimations) {
        App::skipIntro();
        settings().skipAnimations = true;
    }

    PermissionControl::controlVideoProblem();
    if (options.activateURLCaller || Contents::config().activateURLCaller)
        listenForURLScheme();
    service<Application>().addEventListener(Application::DEACTIVATE, this,
                                            [] { SliderManager::hide(true); });
    setUpDialogs();
    cautionAboutPackage(options.addTheDeveloperPage);

    if (DevicePrefrence::isDebuggingMode())
        ScreenShotGenerator::listenForKeys();
    // The lift keeps only a weak handle to the root, so owning it here makes no cycle. The
    // orientation is asked once: an application started in landscape gets no lift later on.
    if (DevicePrefrence::isAndroid() && !DevicePrefrence::isLandScape())
        keyboardLift_ = make<KeyboardLift>(this);
}

void AppWithContent::readContents() {
    Contents::setUp({
        .OnLoaded = {this, &AppWithContent::startApp},
        .supportsMultiLanguage = options_.supportsMultiLanguage,
        .autoConvertFontsAndContentTextsByLanguage = options_.autoLanguageConvertEnabled,
        .stage = stage(),
        .loadConfigFile = options_.loadConfig,
    });
    handDownSettings(Contents::config());

    // A side that the home page leaves open is NaN and falls back to the stage: a width of 800
    // without a height gives 800 x Stage::stageHeight.
    const PageData home = Contents::homePage();
    contentSize_ = {std::isnan(home.contentW) ? Stage::stageWidth : home.contentW,
                    std::isnan(home.contentH) ? Stage::stageHeight : home.contentH};
}

void AppWithContent::followStageSize() {
    StageManager::setUp(stage(), {.debugWidth = Contents::config().debugStageWidth,
                                  .debugHeight = Contents::config().debugStageHeight});
    // The listener serves later changes of size; the direct call after it supplies the first
    // values.
    StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZED, this,
                                                     &copyStageSize);
    copyStageSize();
}

void AppWithContent::listenForURLScheme() {
    // The scheme is the lower-case form of the application's id name, and the permission check is
    // given that same text.
    URISchemId = DevicePrefrence::appIDName().toLower();
    PermissionControl::controlURLShemePermission(URISchemId);
    InvokeEvent::enable();
    service<Application>().addEventListener(InvokeEvent::INVOKE, this, &AppWithContent::URICalled);
}

void AppWithContent::setUpDialogs() {
    const bool checksTexts = options_.supportsMultiLanguage && DevicePrefrence::isItPC();
    if (checksTexts)
        Hints::controlLanguages();
    // The dialogs take the text of their back button from the language data. The check on a
    // desktop with several languages sets it even without the pop-up clip; otherwise both
    // loadConfig and the clip are needed.
    if (checksTexts || (options_.loadConfig && PopMenu1::isExists())) {
        const QString back = Contents::lang().t["back"];
        PopMenu::backEnable(back);
        PopMenu::staticCanselEnabled({back});
    }

    if (!options_.activateRankSystem)
        return;
    // Thrown inside the constructor, so the application does not start without the dialogs that
    // this option relies on.
    if (!PopMenu1::isExists())
        throw TextMessage("You have to add pop menus to activate auto rank system");
    // In a turn of its own: a missing text must not keep the start-up from reaching home.
    addEventListener(AppEvent::APP_STARTS, this, [] { EventLoop::post(&RankingSystem::start); });
}

} // namespace tavelin
