// The start-up.

#include "content/pages/Contents.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/images/WorkerFunctions.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/host/Application.h"
#include "shell/containers/PageManager.h"
#include "shell/root/AppWithContent.h"
#include "shell/root/KeyboardLift.h"
#include "shell/services/PermissionControl.h"
#include "shell/services/ScreenShotGenerator.h"
#include "widgets/gestures/SliderManager.h"

#include <cmath>

namespace tavelin {

namespace {

/// The foundation lies below the settings file, and so is handed its share.
void handDownSettings(const Config& config) {
    DevicePrefrence::Settings& device = DevicePrefrence::settings();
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
    for (const auto& [name, setting] : settings)
        *setting = config.text(name).value_or(*setting);
}

void copyStageSize() {
    Contents::config().setStageOrgRect(StageManager::stageOldRect());
    Contents::config().setStageRect(StageManager::stageRect());
}

} // namespace

AppWithContent::AppWithContent(const AppWithContentOptions& options)
    : App({.autoPlayThePageMusics = options.autoChangeMusics,
           .skipAllAnimations = options.skipAllAnimations,
           .activateShineEffect = options.activateShineEffect,
           .PlaySounOnBackGroundTo = options.PlaySounOnBackGroundTo}),
      options_(options) {
    DevicePrefrence::setUp();
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { ++mouseClickCounter_; });
    if (options.activateWorkers && !DevicePrefrence::isAndroid())
        WorkerFunctions::setUp();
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
    if (const QString missing = PermissionControl::missingPlatformEntries(); !missing.isEmpty())
        PermissionControl::Caution(missing);

    if (DevicePrefrence::isDebuggingMode())
        ScreenShotGenerator::listenForKeys();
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

    const PageData home = Contents::homePage();
    contentSize_ = {std::isnan(home.contentW) ? Stage::stageWidth : home.contentW,
                    std::isnan(home.contentH) ? Stage::stageHeight : home.contentH};
}

void AppWithContent::followStageSize() {
    StageManager::setUp(stage(), {.debugWidth = Contents::config().debugStageWidth,
                                  .debugHeight = Contents::config().debugStageHeight});
    StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZED, this,
                                                     &copyStageSize);
    copyStageSize();
}

void AppWithContent::listenForURLScheme() {
    URISchemId = DevicePrefrence::appIDName().toLower();
    PermissionControl::controlURLShemePermission(URISchemId);
    InvokeEvent::enable();
    service<Application>().addEventListener(InvokeEvent::INVOKE, this, &AppWithContent::URICalled);
}

void AppWithContent::setUpDialogs() {}

} // namespace tavelin
