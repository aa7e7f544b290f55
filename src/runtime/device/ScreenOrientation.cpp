/*
 * Translates between the runtime's orientations and Qt's, through one table that is read in both
 * directions. The table speaks of the stage, so the device's own orientation is the counter-turn
 * of what it yields. Reading and turning the stage both go through the window of the current
 * stage, and without one the stage is Unknown and a turn is dropped.
 */
#include "runtime/device/ScreenOrientation.h"

#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tavelin {

namespace {

constexpr std::pair<Orientation, Qt::ScreenOrientation> stageTurns[] = {
    {Orientation::Upright, Qt::PortraitOrientation},
    {Orientation::UpsideDown, Qt::InvertedPortraitOrientation},
    {Orientation::TurnedRight, Qt::LandscapeOrientation},
    {Orientation::TurnedLeft, Qt::InvertedLandscapeOrientation},
};

Orientation stageTurn(Qt::ScreenOrientation orientation) {
    for (const auto& [ours, qt] : stageTurns) {
        if (qt == orientation)
            return ours;
    }
    // Reached for Qt::PrimaryOrientation, which has no row in the table.
    return Orientation::Unknown;
}

QWindow* window() {
    const Ref<Stage> stage = Stage::current();
    // A widget has no window handle until its native window has been made, so callers must expect
    // null even when there is a stage.
    return stage ? stage->view().windowHandle() : nullptr;
}

class QtScreenOrientation final : public ScreenOrientation {
    Orientation device() const override {
        const auto system = QOperatingSystemVersion::currentType();
        if (system != QOperatingSystemVersion::Android && system != QOperatingSystemVersion::IOS)
            return Orientation::Unknown;
        // A landscape screen is TurnedRight in the table, so the device is reported as TurnedLeft.
        return counterTurn(stageTurn(QGuiApplication::primaryScreen()->orientation()));
    }

    Orientation stage() const override {
        const QWindow* shown = window();
        if (!shown)
            return Orientation::Unknown;
        const Qt::ScreenOrientation asked = shown->contentOrientation();
        // PrimaryOrientation is Qt's default and names no direction; the screen's natural
        // orientation stands in for it.
        return stageTurn(asked == Qt::PrimaryOrientation ? shown->screen()->primaryOrientation()
                                                         : asked);
    }

    void setStage(Orientation orientation) override {
        for (const auto& [ours, qt] : stageTurns) {
            // Unknown matches no row and so changes nothing.
            if (ours == orientation && window())
                window()->reportContentOrientationChange(qt);
        }
    }
};

} // namespace

std::unique_ptr<ScreenOrientation> ScreenOrientation::createDefault() {
    return std::make_unique<QtScreenOrientation>();
}

} // namespace tavelin
