#include "foundation/stage/StageWatch.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

namespace {

constexpr qint64 quickPeriod = 30;
constexpr qint64 slowPeriod = 1000;
/// A phone's drawing area settles within this time of the start.
constexpr qint64 settlingTime = 5000;

} // namespace

void StageWatch::start() {
    geometry.authored = geometry.size = {Stage::stageWidth, Stage::stageHeight};
    pass(true);
    stage->addEventListener(Event::ADDED, this, &StageWatch::added, 1);
    EventLoop::post({this, &StageWatch::tick});
    const bool quick = DevicePrefrence::isIOS() || DevicePrefrence::isItPC();
    ticker_.startRepeating(quick ? quickPeriod : slowPeriod, {this, &StageWatch::tick});
}

void StageWatch::tick() {
    if (options.listenToStageRotation)
        pass(false);
    pass(forcesPasses);
}

void StageWatch::pass(bool forced) {
    if (!DevicePrefrence::isApplicationActive())
        return;
    if (!forced && stage->fullScreenSize() == lastScreen_) {
        covers.refresh(*stage.lock(), geometry);
        return;
    }
    if ((mayMeasure(forced) && !measure(forced)) || measured_.isEmpty())
        return;

    const QSizeF debugSize(options.debugWidth, options.debugHeight);
    const bool usesDebugSize = debugSize.width() > 0 && debugSize.height() > 0;
    geometry = StageGeometry::fit(geometry.authored, usesDebugSize ? debugSize : QSizeF(measured_));
    if (StageManager::settings().DebugIPhoneX || DevicePrefrence::isIOS())
        geometry = covers.layOut(*stage.lock(), geometry);

    if (std::exchange(announced_, measured_) != measured_) {
        anchors.place(geometry);
        StageManager::eventDispatcher().dispatchEvent(
            StageManagerEvent(StageManagerEvent::STAGE_RESIZED, {geometry.topLeft(), measured_}));
    }
}

bool StageWatch::mayMeasure(bool forced) const {
    const bool allowed = geometry.delta().isNull() || service<Clock>().elapsed() < settlingTime ||
                         DevicePrefrence::isItPC();
    return allowed && (forced || haveToCheckStageSize_ || !DevicePrefrence::isFullScreen());
}

bool StageWatch::measure(bool forced) {
    StageManager::eventDispatcher().dispatchEvent(StageManagerEvent(
        StageManagerEvent::STAGE_RESIZING, {geometry.topLeft(), QSizeF(NaN, NaN)}));
    lastScreen_ = stage->fullScreenSize();
    const QSize area = stage->drawingAreaSize();
    if (area.isEmpty()) {
        Log::debug("The stage has no drawing area to measure");
        return false;
    }
    haveToCheckStageSize_ |= forced && area != lastScreen_;
    measured_ = area;
    return true;
}

void StageWatch::added(Event& event) {
    if (const auto clip = event.target().as<MovieClip>(); clip && clip->stage()) {
        anchors.check(clip);
        anchors.place(geometry);
    }
    covers.bringToFront(*stage.lock());
}

} // namespace tavelin
