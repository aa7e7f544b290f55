/*
 * Turns the cancel control, the back key and a tap beside the dialog into a pick of one of its
 * buttons. The names that mark an entry as back or cancel sit in a CommandNames service, outside
 * the dialog. Whatever the source, the choice goes through pick, which closes the dialog before it
 * reports.
 */
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "widgets/popup/PopMenu.h"

namespace tavelin {

namespace {

struct CommandNames {
    QStringList backNames;
    QStringList cancelNames;
};

/// What the cancel control picks for `entry`; nothing for an entry that stands for an object.
std::optional<PopMenuEvent> commandOf(const PopButtonEntry& entry) {
    const auto* given = std::get_if<PopButtonData>(&entry);
    // A text entry gets its title as its id here: "No" at position 2 is picked as "No", while a
    // tap on it gives 2.
    const PopButtonData data =
        given ? *given
              : PopButtonData{.title = std::get<QString>(entry), .id = std::get<QString>(entry)};
    if (data.id.isValid() && !data.id.canConvert<QString>())
        return std::nullopt;
    return PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED,
                        data.id.isValid() ? data.id.toString() : QVariant(), {}, data.title,
                        Bubbles::No, data.dynamicData);
}

} // namespace

void PopMenu::backEnable(const QStringList& backString) {
    service<CommandNames>().backNames = backString;
}

void PopMenu::staticCanselEnabled(const QStringList& CancelNames) {
    service<CommandNames>().cancelNames = CancelNames;
}

void PopMenu::offerCancel() {
    cancelPick_.reset();
    // The loop runs to the end, so the last matching entry wins, whereas pickBack takes the first.
    // Names changed later count once this runs again.
    for (const PopButtonEntry& entry : buttons_) {
        const std::optional<PopMenuEvent> command = commandOf(entry);
        if (command && service<CommandNames>().cancelNames.contains(command->buttonTitle))
            cancelPick_ = command;
    }
    if (cancel_)
        cancel_->setVisible(cancelPick_.has_value());
}

void PopMenu::pickCancel() {
    if (cancelPick_)
        pick(*cancelPick_);
}

void PopMenu::pick(const PopMenuEvent& choice) {
    // A second tap may land on a dialog that is still fading.
    if (!show_)
        return;
    // Both are taken first, since the close call-back may show another dialog.
    PopMenuEvent event(PopMenuEvent::POP_BUTTON_SELECTED, choice.buttonID, choice.field,
                       choice.buttonTitle, Bubbles::No, choice.buttonData);
    const Callback<PopMenuEvent&> onButtonSelects =
        std::exchange(options_.onButtonSelects, nullptr);
    // Closing comes first, so that a dialog shown by the call-back is not the one closed here. The
    // call-back and the dispatcher's listeners get the same event object, in that order.
    dismiss();
    onButtonSelects(event);
    dispatcher_.dispatchEvent(event);
}

void PopMenu::pickBack() {
    const QStringList& names = service<CommandNames>().backNames;
    // If no entry matches, nothing is picked and the dialog stays open.
    for (const PopButtonEntry& entry : buttons_) {
        std::optional<PopMenuEvent> command = commandOf(entry);
        if (!command)
            continue;
        const QVariant& id = command->buttonID;
        const auto* data = std::get_if<PopButtonData>(&entry);
        if ((data && data->cancels) || names.contains(command->buttonTitle) ||
            (id.isValid() && names.contains(id.toString()))) {
            command->buttonData = nullptr;
            return pick(*command);
        }
    }
}

void PopMenu::keyPressed(KeyboardEvent& event) {
    const bool isBack =
        event.isBack() || (event.keyCode == KeyboardEvent::BACKSPACE && !event.editorIsOpen);
    if (!show_ || !isBack)
        return;
    // The key is used up even when pickBack finds no entry, so it does not act on what lies behind
    // the dialog.
    event.preventDefault();
    event.stopImmediatePropagation();
    pickBack();
}

void PopMenu::tappedBeside(const MouseEvent& event) {
    // The title lets the pointer through, but is part of the dialog.
    if (!titleBack_->visible() || !titleBack_->hitTestPoint(event.stagePosition))
        pickBack();
}

} // namespace tavelin
