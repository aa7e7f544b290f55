/*
 * Shifts the root up when a text field is selected that the keyboard would hide, and puts it back
 * when the field closes; a filled strip at the root's lower end covers the gap.
 */
#include "shell/root/KeyboardLift.h"

#include "content/input/FarsiInputCorrectionEvent.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/NativeEditor.h"

namespace tavelin {

namespace {

constexpr double portraitKeyboardHeight = 400;
constexpr double clearance = 100;

} // namespace

KeyboardLift::KeyboardLift(const Ref<DisplayObjectContainer>& root) : root_(root) {
    root->stage()->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, this,
                                    &KeyboardLift::checkFocusedItem);
    root->stage()->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, this,
                                    &KeyboardLift::noFocusedText);
}

void KeyboardLift::checkFocusedItem(FarsiInputCorrectionEvent& event) {
    const double keyboard =
        DevicePrefrence::isPortrait() ? portraitKeyboardHeight : NativeEditor::softKeyboardHeight();
    // With no keyboard height, or no stage manager to measure with, the root goes back instead of
    // keeping an earlier shift.
    if (keyboard <= 0 || !StageManager::isSatUp())
        return noFocusedText();

    const double scale = root_->stage()->fullScreenSize().width() / Stage::stageWidth;
    const double needed = (keyboard + clearance) * scale;
    // The field is measured in the root's own coordinates, so a shift already in force does not
    // count.
    const QRectF screen = StageManager::stageVisibleArea();
    const double bottom =
        event.textField->getBounds(root_.lock()).bottom() + StageManager::stageDelta().height() / 2;
    // The shift never points down and goes in steps of half a unit: an overlap of 150.3 gives
    // -300.6, rounded to -301, and so a shift of -150.5.
    const double shift = roundHalfUp(-2 * std::max(0.0, needed - (screen.height() - bottom))) / 2;

    stageMask_->graphics().clear();
    const quint32 color =
        StageManager::getColorOfPartOfStage(2, screen.bottom(), screen.width() - 4, 1);
    stageMask_->graphics().fillRect({0, 0, StageManager::stageRect().width(), needed}, rgb(color));
    stageMask_->setVisible(shift != 0);
    stageMask_->setPosition(screen.bottomLeft());
    root_->addChild(stageMask_);
    root_->setY(shift);
}

void KeyboardLift::noFocusedText() {
    root_->setY(0);
    stageMask_->setVisible(false);
}

} // namespace tavelin
