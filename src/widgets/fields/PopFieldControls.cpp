/*
 * Handles the controls that the art may hold and the taps on the field. setUpControls connects
 * those it finds, so the handlers look their control up again and do without it when there is
 * none. The steppers and the options change the text through setText, clear through write, and
 * inputChanged then updates the cross and sends RENDER.
 */
#include "runtime/core/Log.h"
#include "runtime/display/MouseEvent.h"
#include "widgets/fields/PopField.h"

namespace tavelin {

void PopField::setUpControls() {
    if (const auto eye = getChildByName<MovieClip>("show_pass_mc")) {
        eye->setButtonMode(true);
        eye->setVisible(options_.isPass);
        eye->gotoAndStop(1);
        eye->addEventListener(MouseEvent::CLICK, this, &PopField::switchPasswordShown);
    }
    if (const auto cross = getChildByName<Sprite>("clear_mc")) {
        cross->setButtonMode(true);
        // Hidden until inputChanged finds text in a field that is enabled and has an editor.
        cross->setVisible(false);
        cross->addEventListener(MouseEvent::CLICK, this, &PopField::clear);
    }
    if (const auto plus = optionalPart("increase_mc"))
        plus->addEventListener(MouseEvent::CLICK, this, &PopField::increase);
    if (const auto minus = optionalPart("decrease_mc"))
        minus->addEventListener(MouseEvent::CLICK, this, &PopField::decrease);
}

// The eye's click also arrives here; it is left out so that showing the password does not open the
// editor as well.
void PopField::tapped(const MouseEvent& event) {
    const auto eye = getChildByName<Sprite>("show_pass_mc");
    if (options_.activateRadioSwitcher)
        switchRadioButton();
    else if (enabled() && !(eye && eye->contains(event.target().as<DisplayObject>())))
        activateKeyBoard();
}

void PopField::inputChanged() {
    if (const auto cross = getChildByName("clear_mc"))
        cross->setVisible(editor_ && enabled() && !input_->text().isEmpty());
    dispatchEvent(Event(RENDER));
}

void PopField::switchPasswordShown() {
    // A tap shows the password, the next masks it again; the eye says which comes next.
    const auto eye = getChildByName<MovieClip>("show_pass_mc");
    if (!editor_ || !eye)
        return;
    // Frame 1 means that the password is masked, as setUpControls leaves it.
    const bool show = eye->currentFrame() == 1;
    if (show)
        editor_->showPass();
    else
        editor_->hidePass();
    eye->gotoAndStop(show ? 2 : 1);
}

void PopField::clear(MouseEvent& event) {
    // Otherwise the click would go on to tapped and open the editor; the steppers stop theirs for
    // the same reason.
    event.stopPropagation();
    write({});
}

void PopField::increase(MouseEvent& event) {
    event.stopPropagation();
    if (const double number = toNumber(text()); !std::isnan(number))
        setText(numberToText(number + 1));
}

// With a minimum of 5, a 6 becomes 5 and a 5 stays. Text that is no number is left alone.
void PopField::decrease(MouseEvent& event) {
    event.stopPropagation();
    if (const double number = toNumber(text());
        !std::isnan(number) && (std::isnan(min) || number > min))
        setText(numberToText(number - 1));
}

bool PopField::switchRadioButton() {
    const QStringList& choices = options_.otherOptions;
    // enabled() would not do here: it is false whenever the field takes the tap as a whole.
    if (!enabled_)
        return false;
    if (choices.isEmpty()) {
        Log::debug("No radio button values receved");
        return false;
    }
    const qsizetype current = choices.indexOf(text());
    if (current < 0) {
        Log::debug("Cannot find current value between enterd radio buttons : " + text() + " vs " +
                   choices.join(u','));
    }
    // Wraps round at the end: of three options, index 2 leads to 3 % 3 = 0. An unknown text has
    // index -1 and so leads to the first option too.
    setText(choices[(current + 1) % choices.size()]);
    dispatchEvent(Event(Event::CHANGE));
    return current >= 0;
}

} // namespace tavelin
