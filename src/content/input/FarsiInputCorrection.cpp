/*
 * Keeps a transparent text field in step with the native editor over it and with the shaped copy
 * that shows between edits. Opening an editor first has the other controllers commit, over one
 * shared notifier, and then fills, shows and focuses it. Text goes from the editor through
 * normalising into the field, and the field's CHANGE event takes it on to the copy. An edit is
 * committed by dropping the editor's focus, so the overlay's listeners must still be in place at
 * that moment. Listeners may detach the controller while an event is sent, which is why the
 * overlay is checked again afterwards.
 */
#include "content/input/FarsiInputCorrection.h"

#include "content/input/ShapedCopy.h"
#include "content/shaping/UnicodeStatic.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/text/NativeEditor.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace tavelin {

namespace {

constexpr EventType REMOVE_OLD_TEXT = "REMOVE_OLD_TEXT";
constexpr EventType HIDE_OTHER_TEXTS = "hideOtherTexts";
/// An edit is in its field before anyone who saves on the same notice reads it.
constexpr int beforeOthers = 10000;

// One instance serves all controllers, as the channel for HIDE_OTHER_TEXTS.
struct InputNotifier : EventDispatcher {};

/// Of Persian keyboards. Refused like any other sign, it would turn 2.5 into 25.
constexpr QChar persianDecimalMark = u'\u066B';
/// Of typeset minus signs, which some keyboards offer beside the hyphen.
constexpr QChar minusSign = u'\u2212';

bool isNumeric(KeyboardKind kind) {
    return kind == KeyboardKind::Number || kind == KeyboardKind::Decimal ||
           kind == KeyboardKind::Phone;
}

QString allowedCharactersFor(const FarsiInputOptions& options) {
    // Tests for null, not for empty: any range that the caller did set wins over the numeric
    // default.
    if (options.restrictCharacterRange.isNull() && isNumeric(options.softKeyFormat))
        return QStringLiteral("0-9.+\\-\u0660-\u0669\u06F0-\u06F9") + persianDecimalMark;
    return options.restrictCharacterRange;
}

/// The point of every decimal written the Persian way, and the hyphen of every minus sign. Commas
/// stay: whether one groups or is the point, only the whole number tells (TypedNumber).
QString asNumber(QString typed, KeyboardKind kind) {
    typed.replace(persianDecimalMark, u'.');
    if (kind != KeyboardKind::Phone)
        typed.replace(minusSign, u'-');
    return typed;
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

/// The Enter that ends an entry is no part of it, and a field of one line holds no line break.
QString withoutEnters(QString text, bool isMultiline) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLineBreak(text[begin]))
        ++begin;
    while (end > begin && isLineBreak(text[end - 1]))
        --end;
    text = text.sliced(begin, end - begin);
    if (!isMultiline) {
        // The pair goes first, or it would leave two blanks.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        std::replace_if(text.begin(), text.end(), isLineBreak, u' ');
    }
    return text;
}

} // namespace

FarsiInputCorrection::Settings& FarsiInputCorrection::settings() {
    return service<Settings>();
}

Ref<FarsiInputCorrection> FarsiInputCorrection::setUp(TextField& textField,
                                                      FarsiInputOptions options) {
    // The earlier controller has to let go before the new one attaches: it gives the field its
    // alpha back, which the new one would otherwise save as 0.
    textField.dispatchEvent(Event(REMOVE_OLD_TEXT));
    auto controller = make<FarsiInputCorrection>(textField, std::move(options));
    // This listener is the field's hold on its controller.
    textField.addEventListener(REMOVE_OLD_TEXT, controller.get(),
                               [controller] { controller->unLoad(); });
    textField.addEventListener(Event::ADDED_TO_STAGE, controller.get(),
                               &FarsiInputCorrection::attach);
    textField.addEventListener(Event::REMOVED_FROM_STAGE, controller.get(),
                               &FarsiInputCorrection::leave, beforeOthers);
    // For a field that is on the stage already; otherwise this does nothing, and ADDED_TO_STAGE
    // attaches later.
    controller->attach();
    return controller;
}

// An open edit is committed first. The controller stays with the field and attaches again at the
// next ADDED_TO_STAGE.
void FarsiInputCorrection::clear(TextField& textField) {
    textField.dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
}

FarsiInputCorrection::FarsiInputCorrection(TextField& textField, FarsiInputOptions options)
    : field_(&textField), options_(std::move(options)) {
    // Read once, here: a later change of the setting does not reach this controller.
    options_.convertArabic = options_.convertArabic && !settings().preventConvertor;
    textField.setRestrict(allowedCharactersFor(options_));
}

FarsiInputCorrection::~FarsiInputCorrection() = default;

bool FarsiInputCorrection::readsLeftToRight(KeyboardKind keyboard) {
    return isNumeric(keyboard);
}

void FarsiInputCorrection::attach() {
    const Ref<TextField> field = field_.lock();
    if (overlay_ || !field->stage())
        return;
    // Only once: when the field comes back to the stage, its text is an answer.
    if (std::exchange(options_.clearAfterClicked, false)) {
        placeholder_ = field->text();
        field->setText({});
    }
    fieldAlpha_ = field->alpha();
    // Hidden by alpha, so that the field's visible flag stays the application's own; `place` reads
    // it.
    field->setAlpha(0);
    field->setSelectable(false);
    createOverlay(*field);

    field->addEventListener(FOCUS_IN, this, &FarsiInputCorrection::focuseOnStageText);
    field->addEventListener(Event::CHANGE, this, &FarsiInputCorrection::showText);
    if (!settings().betterPerformanc)
        field->addEventListener(Event::ENTER_FRAME, this, &FarsiInputCorrection::place);
    for (const EventType type : {Application::DEACTIVATE, Application::EXITING})
        service<Application>().addEventListener(type, this, &FarsiInputCorrection::endEdit,
                                                beforeOthers);

    // Without a copy the editor holds the text from the start. This mode returns before it listens
    // to HIDE_OTHER_TEXTS, so opening another field does not end an edit here.
    if (options_.justShowNativeText) {
        overlay_->setText(forEditor(field->text()));
        place();
        return;
    }
    service<InputNotifier>().addEventListener(HIDE_OTHER_TEXTS, this,
                                              &FarsiInputCorrection::endEdit);
    copy_ = make<ShapedCopy>(*field, options_.convertArabic, placeholder_,
                             readsLeftToRight(options_.softKeyFormat));
    copy_->addEventListener(MouseEvent::CLICK, this, &FarsiInputCorrection::focuseOnStageText);
    field->parent()->addChild(copy_);
    showText();
}

// Takes the field's properties as they are now; later changes to, say, its length limit reach the
// editor only when the field is attached anew. The default format must have a size and an
// alignment.
void FarsiInputCorrection::createOverlay(TextField& field) {
    const TextFormat& format = field.defaultTextFormat();
    overlay_ =
        make<NativeEditor>(*field.stage(), EditorSettings{.multiline = field.multiline(),
                                                          .password = field.displayAsPassword(),
                                                          .editable = options_.editableNative,
                                                          .restrict = field.restrict(),
                                                          .maxChars = field.maxChars(),
                                                          .keyboard = options_.softKeyFormat,
                                                          .returnKey = options_.ReturnLable,
                                                          .fontSize = *format.size,
                                                          .bold = format.drawsBold(),
                                                          .color = field.textColor(),
                                                          .align = *format.align,
                                                          .caretAtEnd = options_.caretAtEnd});

    // The one way to a commit: whatever ends an edit does so by taking the focus away.
    overlay_->addEventListener(NativeEditor::FOCUS_OUT, this, &FarsiInputCorrection::commit);
    overlay_->addEventListener(NativeEditor::REFUSED, this, [this] {
        const Ref<TextField> field = field_.lock();
        field->dispatchEvent(
            FarsiInputCorrectionEvent(FarsiInputCorrectionEvent::CHARACTER_REFUSED, field));
    });
    overlay_->addEventListener(KeyboardEvent::KEY_UP, this, &FarsiInputCorrection::closeOnKey,
                               beforeOthers);
    if (!DevicePrefrence::isIOS())
        overlay_->addEventListener(NativeEditor::SOFT_KEYBOARD_DEACTIVATE, this,
                                   &FarsiInputCorrection::endEdit);
    if (options_.controllStageChangesTo)
        overlay_->addEventListener(Event::CHANGE, this, &FarsiInputCorrection::followEdit);
    overlay_->addEventListener(NativeEditor::FOCUS_IN, this, [] {
        if (settings().clearClipBoardsBeforInsert)
            QGuiApplication::clipboard()->clear();
    });
}

void FarsiInputCorrection::leave() {
    // Must come before `detach`, which removes the listener that commits.
    endEdit();
    detach();
}

void FarsiInputCorrection::unLoad() {
    // Removing the field's listeners also drops the reference that kept this controller alive.
    const Ref<FarsiInputCorrection> self = this;
    detach();
    if (field_)
        field_->removeEventListeners(this);
}

void FarsiInputCorrection::detach() {
    // Emptied first, so that whatever is called during the teardown finds the controller detached,
    // and a second call does nothing.
    const Ref<NativeEditor> overlay = std::exchange(overlay_, nullptr);
    if (!overlay)
        return;
    editing_ = false;
    doneTimer_.stop();
    // Before the editor is hidden, so that a loss of focus caused by hiding commits nothing.
    overlay->removeEventListeners(this);
    overlay->setVisible(false);
    service<InputNotifier>().removeEventListeners(this);
    service<Application>().removeEventListeners(this);
    if (const Ref<TextField> field = field_.lock()) {
        // Only what `attach` added: the listeners for the stage and for REMOVE_OLD_TEXT stay, so
        // that the field can be attached again.
        for (const EventType type : {FOCUS_IN, Event::CHANGE, Event::ENTER_FRAME})
            field->removeEventListeners(type, this);
        field->setAlpha(fieldAlpha_);
    }
    if (const Ref<ShapedCopy> copy = std::exchange(copy_, nullptr); copy && copy->parent())
        copy->parent()->removeChild(copy);
}

void FarsiInputCorrection::place() {
    const Ref<TextField> field = field_.lock();
    // With a copy there is nothing to place between edits. Without one a hidden editor must get
    // through, since the last line here is what shows it again.
    if (!overlay_ || (copy_ && !overlay_->visible()))
        return;
    const QRectF area = field->getBounds();
    // The second argument is the scale: a field 40 high whose bounds are 60 high gives 1.5. A
    // field without height counts as unscaled.
    overlay_->setViewPort(area, field->height() > 0 ? area.height() / field->height() : 1);
    if (copy_)
        copy_->setPosition(field->position());
    else
        overlay_->setVisible(Obj::getVisible(field) && Obj::isAccesibleByMouse(field));
}

void FarsiInputCorrection::showText() {
    // `followEdit` sends CHANGE on the field, which leads back here; writing to the editor then
    // would disturb the typing.
    if (!overlay_ || followingEdit_)
        return;
    // What the application writes during an edit replaces what was typed, or the commit would undo
    // it.
    if (editing_ || !copy_)
        overlay_->setText(forEditor(field_->text()));
    else
        copy_->redraw();
}

// The copy keeps this state, so it is gone once the field is detached. Without a copy there is no
// effect.
void FarsiInputCorrection::showPass() {
    if (!copy_)
        return;
    copy_->setRevealed(true);
    showText();
}

void FarsiInputCorrection::hidePass() {
    if (!copy_)
        return;
    copy_->setRevealed(false);
    showText();
}

void FarsiInputCorrection::focuseOnStageText() {
    if (!overlay_ || editing_)
        return;
    // Listeners to the events below may drop the last other reference.
    const Ref<FarsiInputCorrection> self = this;
    const Ref<TextField> field = field_.lock();
    // Sent while `editing_` is still false, so this controller, which hears it too, has nothing to
    // commit.
    service<InputNotifier>().dispatchEvent(Event(HIDE_OTHER_TEXTS));
    // Whoever heard of the other field's commit may have removed or opened this one.
    if (!overlay_ || editing_)
        return;

    overlay_->setText(forEditor(field->text()));
    overlay_->setVisible(true);
    // Blanked, or it would show along with the editor's text; the commit has it redrawn.
    if (copy_)
        copy_->setText({});
    editing_ = true;
    // Only after the editor is made visible, since `place` passes over a hidden one. With
    // `betterPerformanc` set this is the only placing of an edit.
    place();
    overlay_->assignFocus();
    field->dispatchEvent(
        FarsiInputCorrectionEvent(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, field));
}

// On a decimal keyboard "۲٫۵" and Enter loses the line break, becomes "۲.۵" and then, if digits
// are corrected, "2.5". If the field is gone, the text is treated as a single line.
QString FarsiInputCorrection::normalised(QString typed) const {
    typed = withoutEnters(std::move(typed), field_ && field_->multiline());
    if (isNumeric(options_.softKeyFormat))
        typed = asNumber(std::move(typed), options_.softKeyFormat);
    return UnicodeStatic::KaafYe(
        options_.correctingArabicNumbers ? UnicodeStatic::numberCorrection(typed) : typed);
}

QString FarsiInputCorrection::typedText() const {
    return normalised(overlay_->text());
}

/// What was typed, as it was typed; otherwise the field's text with the Persian kaf and yeh in
/// place of the Arabic ones that it stores.
QString FarsiInputCorrection::forEditor(const QString& text) const {
    // Someone who typed "۱۲" finds it again on reopening, although the field stores "12". Once the
    // application has written "15", the two no longer match and the field's text is shown.
    if (!typed_.isEmpty() && normalised(typed_) == text)
        return typed_;
    return QString(text)
        .replace(u'\n', u'\r')
        .replace(u'\u064A', u'\u06CC')
        .replace(u'\u0643', u'\u06A9');
}

void FarsiInputCorrection::followEdit() {
    const Ref<TextField> field = field_.lock();
    field->setText(typedText());
    // Read before the event is sent, as a listener may detach the editor.
    typed_ = overlay_->text();
    followingEdit_ = true;
    // An exception from a listener is only logged, so that the flag below is reset and later
    // changes still reach the editor or the copy.
    try {
        field->dispatchEvent(Event(Event::CHANGE));
    } catch (const std::exception& error) {
        Log::debug(QString::fromUtf8(error.what()));
    }
    followingEdit_ = false;
}

// In a field of several lines Enter is part of the text and does not close the editor.
void FarsiInputCorrection::closeOnKey(const KeyboardEvent& event) {
    if (event.keyCode == KeyboardEvent::ACTION ||
        (event.keyCode == KeyboardEvent::ENTER && !field_->multiline()))
        closeKeyBoard();
}

void FarsiInputCorrection::closeKeyBoard() {
    const Ref<FarsiInputCorrection> self = this;
    endEdit();
    // A listener to the commit may have detached the controller; then neither the call-back nor a
    // redraw follows.
    if (!overlay_)
        return;
    // Left to the timer, so that it runs after the current event is done with. Detaching before
    // then cancels it.
    if (options_.onDoneFunction)
        doneTimer_.startOnce(1, {this, [this] { options_.onDoneFunction(*field_.lock()); }});
    showText();
}

void FarsiInputCorrection::endEdit() {
    // Losing the focus commits.
    if (overlay_)
        overlay_->dropFocus();
}

void FarsiInputCorrection::commit() {
    // With a copy, a loss of focus outside an edit is ignored. Without one the user can tap
    // straight into the editor, which never sets `editing_`, so each loss of focus commits.
    if (!std::exchange(editing_, false) && copy_)
        return;
    const Ref<TextField> field = field_.lock();
    // Both reads must precede the clearing of the editor below.
    typed_ = overlay_->text();
    field->setText(typedText());
    if (copy_) {
        overlay_->setVisible(false);
        overlay_->setText({});
    }
    // A listener that closes the editor during a live edit gets the copy drawn all the same.
    followingEdit_ = false;
    // With `editing_` already false, this makes `showText` redraw the copy. From here on only the
    // local reference is used, because a listener may unload the controller.
    field->dispatchEvent(Event(Event::CHANGE));
    field->dispatchEvent(Event(Event::CLOSE));
    field->dispatchEvent(
        FarsiInputCorrectionEvent(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, field));
}

} // namespace tavelin
