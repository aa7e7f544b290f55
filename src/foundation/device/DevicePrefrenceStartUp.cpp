/*
 * Handles the start of a run: whether this version has run before, whether the application is
 * active, and how the desktop window is sized. `setUp` comes first; it reads the stored mark,
 * starts listening for activation and asks for a window fit, which `DetectApplicationSizes`
 * carries out at the next activation through `setNativeWindowSizeAndPositino`. The shared
 * `StartUp` keeps the answers and the window's size before the fit, from which `StageScaleFactor`
 * works out the scale.
 */
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "foundation/storage/GlobalStorage.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/host/Options.h"

#include <QScreen>
#include <QWidget>

#include <optional>

namespace tavelin {

namespace {

/// The window is fitted before anything else looks at its size.
constexpr int windowFitPriority = 100'000;
constexpr int screenMargin = 200;

struct StartUp : Object {
    // Also tells whether `setUp` has run; empty until then.
    std::optional<bool> firstRun;
    bool active = true;
    /// The window's size before it was fitted.
    std::optional<QSizeF> unfitted;
};

void fitWindowAtNextActivation() {
    service<Application>().addEventListener(Application::ACTIVATE, &service<StartUp>(),
                                            &DevicePrefrence::DetectApplicationSizes,
                                            windowFitPriority);
}

} // namespace

void DevicePrefrence::setUp() {
    auto& state = service<StartUp>();
    if (!state.firstRun) {
        const QString id = "id_firstApp" + appVersion();
        // The mark must be read before it is written. The version is part of its name, so version
        // "1.2" looks for "id_firstApp1.2" and a new version counts as a first run again.
        state.firstRun = GlobalStorage::load(id).toInt() != 1;
        GlobalStorage::save(id, 1);
        service<Application>().addEventListener(Application::ACTIVATE, &state,
                                                [&state] { state.active = true; });
        service<Application>().addEventListener(Application::DEACTIVATE, &state,
                                                [&state] { state.active = false; });
    }
    fitWindowAtNextActivation();
}

bool DevicePrefrence::isFirstRun() {
    setUp();
    return service<StartUp>().firstRun.value_or(true);
}

bool DevicePrefrence::isApplicationActive() {
    return service<StartUp>().active;
}

void DevicePrefrence::DetectApplicationSizes() {
    // Removed first, so that one request gives one fit and the request below, made while there is
    // no stage, stays in place.
    service<Application>().removeEventListener(Application::ACTIVATE, &service<StartUp>(),
                                               &DetectApplicationSizes);
    if (!isItPC() || !isDebuggingMode())
        return;
    const Ref<Stage> stage = Stage::current();
    if (!stage) {
        fitWindowAtNextActivation();
        return;
    }

    // A size from the command line is what the developer wants to see.
    if (const QSize asked = service<Options>().size; asked.isValid()) {
        setNativeWindowSizeAndPositino({.width = asked.width(), .height = asked.height()});
        return;
    }
    // Must be noted before the resize, as the old size cannot be read afterwards.
    service<StartUp>().unfitted = stage->view().size();
    const QSizeF screen = stage->view().screen()->size();
    const QSizeF authored(Stage::stageWidth, Stage::stageHeight);
    // An authored 1080 by 1920 on a screen of 1920 by 1080 has room for 1080 by 880 and becomes
    // 495 by 880. The lower bound of 1 keeps the room positive on a screen smaller than the
    // margin.
    const QSizeF room =
        authored.boundedTo(screen - QSizeF(screenMargin, screenMargin)).expandedTo({1, 1});
    const QSizeF size = authored.scaled(room, Qt::KeepAspectRatio);
    setNativeWindowSizeAndPositino({.x = toInt32((screen.width() - size.width()) / 2),
                                    .y = toInt32((screen.height() - size.height()) / 2),
                                    .width = toInt32(size.width()),
                                    .height = toInt32(size.height())});
}

void DevicePrefrence::setNativeWindowSizeAndPositino(const WindowPlacement& placement) {
    const auto chosen = [](int asked, int current) { return asked == -1 ? current : asked; };
    // Qt sizes the drawing area and puts the title bar on top of it, whatever height that has.
    QWidget& window = Stage::current()->view();
    window.resize(chosen(placement.width, window.width()),
                  chosen(placement.height, window.height()));
    if (placement.x != -1 || placement.y != -1)
        window.move(chosen(placement.x, window.x()), chosen(placement.y, window.y()));
    if (StageManager::isSatUp())
        StageManager::controllStageSizes(true);
}

double DevicePrefrence::StageScaleFactor() {
    const std::optional<QSizeF>& unfitted = service<StartUp>().unfitted;
    const Ref<Stage> stage = Stage::current();
    if (!unfitted || unfitted->isEmpty() || !stage)
        return 1;
    // The smaller ratio counts: from 800 by 600 to 1200 by 750 gives 1.25, not 1.5.
    return std::min(stage->view().width() / unfitted->width(),
                    stage->view().height() / unfitted->height());
}

} // namespace tavelin
