#include "foundation/stage/StageManager.h"

#include "foundation/stage/StageWatch.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

StageWatch& watch() {
    return service<StageWatch>();
}

StageWatch& runningWatch() {
    if (!watch().stage)
        throw TextMessage("Call StageManager::setUp first");
    return watch();
}

void scanUnlessLocked() {
    if (runningWatch().locked)
        return;
    watch().anchors.scan(watch().stage.lock());
    watch().anchors.place(watch().geometry);
}

} // namespace

StageManager::Settings& StageManager::settings() {
    return service<Settings>();
}

StageEventDispatcher& StageManager::eventDispatcher() {
    return service<StageEventDispatcher>();
}

void StageManager::setUp(const Ref<Stage>& yourStage, const StageSetUpOptions& options) {
    watch().stage = yourStage;
    watch().options = options;
    if (options.activateResolutionControll)
        throw TextMessage("activateResolutionControll is not working yet.");
    watch().start();
}

Ref<Stage> StageManager::myStage() {
    return watch().stage.lock();
}

Ref<DisplayObject> StageManager::myRoot() {
    return watch().options.root.lock();
}

void StageManager::controllStageSizes(bool testTheStageSizeTo) {
    runningWatch().pass(testTheStageSizeTo);
}

void StageManager::StopControllStageSize(bool status) {
    Log::debug("Stop controlling stage size");
    watch().forcesPasses = !status;
}

QRectF StageManager::stageRect() {
    return watch().geometry.stageRect();
}

QRectF StageManager::stageVisibleArea() {
    return watch().geometry.visibleArea();
}

QRectF StageManager::stageOldRect() {
    return {{}, watch().geometry.authored};
}

QRectF StageManager::stageDelta() {
    return watch().geometry.stageDelta();
}

double StageManager::stageScaleFactor() {
    return watch().geometry.scale;
}

double StageManager::iPhoneXExtra() {
    return isIphoneX() && !settings().showJingleBarOnApp ? StageCovers::iPhoneXJingleBarSize : 0;
}

quint32 StageManager::getColorOfPartOfStage(double x, double y, double w, double h) {
    return StageCovers::colorOf(*myStage(), {x, y, w, h});
}

void StageManager::add(const QString& itemName, const AnchorOptions& options) {
    runningWatch().anchors.add({itemName, options});
    scanUnlessLocked();
}

void StageManager::lock() {
    watch().locked = true;
}

void StageManager::unLock() {
    watch().locked = false;
    scanUnlessLocked();
}

} // namespace tavelin
