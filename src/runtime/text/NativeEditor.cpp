/*
 * Lays a platform widget over the stage and turns what happens in it into stage events. The widget
 * is made at the first showing, and a watcher filters its focus, key and pointer events. Edits
 * arrive in takeEdit, which compares the widget's content with the last accepted text, leaves out
 * what the settings refuse and then reports. While settingText_ is set, the content is being
 * written from here and is not taken for an edit. Handlers may drop the editor during a notice, so
 * methods that go on using it hold a reference.
 */
#include "runtime/text/NativeEditor.h"

#include "runtime/core/EventLoop.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/AllowedCharacters.h"
#include "runtime/text/EditorWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace tavelin {

namespace {

/// As much of `typed` as is allowed and fits into `room` units.
QString accepted(QStringView typed, const EditorSettings& settings, qsizetype room) {
    const AllowedCharacters allowed(settings.restrict);
    QString result;
    // A code point that is not allowed is skipped, but the first allowed one that does not fit
    // ends the text. Going by whole code points keeps surrogate pairs intact: with room for 2, a
    // letter and an emoji of 2 units give just the letter.
    for (const char32_t code : typed.toUcs4()) {
        const auto units = QChar::fromUcs4(code);
        if (!allowed.contains(code))
            continue;
        // Without a limit `room` comes in as zero or less and must not count.
        if (settings.maxChars > 0 && result.size() + units.size() > room)
            break;
        result += QStringView(units);
    }
    return result;
}

} // namespace

/// Brings the widget's events to the editor, for as long as the editor lives.
class NativeEditor::Watcher : public QObject {
public:
    explicit Watcher(NativeEditor& editor) : editor_(editor) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // A handler may drop the last other reference; this one keeps the editor, and with it this
        // watcher, until the event is dealt with.
        const Ref<NativeEditor> editor = &editor_;
        switch (event->type()) {
        case QEvent::FocusIn: editor->setFocused(true); break;
        case QEvent::FocusOut:
            // The editor's own menu of cut and paste takes the focus for a moment.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                editor->setFocused(false);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return editor->takesKey(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return editor->takesPointer(*event);
        default: break;
        }
        return false;
    }

private:
    NativeEditor& editor_;
};

double NativeEditor::softKeyboardHeight() {
    const QInputMethod* input = QGuiApplication::inputMethod();
    const Ref<Stage> stage = Stage::current();
    if (!stage || !input->isVisible())
        return 0;
    return input->keyboardRectangle().height() / stage->viewMatrix().m22();
}

NativeEditor::NativeEditor(Stage& stage, EditorSettings settings)
    : stage_(&stage), settings_(std::move(settings)) {}

NativeEditor::~NativeEditor() {
    // Goes first, so that the focus change and the hiding below no longer reach a half-destroyed
    // editor. The keyboard connection ends with it.
    watcher_.reset();
    // If the view has already deleted the widget, `editor_` is no longer valid either.
    if (!widget_)
        return;
    editor_->changed = [] {};
    if (widget_->hasFocus())
        widget_->parentWidget()->setFocus();
    widget_->hide();
    // We may have come here from one of the widget's own events.
    widget_->deleteLater();
}

void NativeEditor::createWidget() {
    editor_ = &EditorWidget::create(stage_->view(), settings_);
    widget_ = &editor_->widget();
    editor_->setContent(text_, 0);
    editor_->changed = [this] { takeEdit(); };
    watcher_ = std::make_unique<Watcher>(*this);
    widget_->installEventFilter(watcher_.get());
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, watcher_.get(),
                     [this] { followKeyboard(); });
}

void NativeEditor::setText(const QString& text) {
    if (std::exchange(text_, text) == text || !widget_)
        return;
    const QScopedValueRollback guard(settingText_, true);
    editor_->setContent(text_, editor_->caret());
}

void NativeEditor::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible)
        return;
    const Ref<NativeEditor> self = this;
    if (!visible)
        dropFocus();
    else if (!widget_ && stage_)
        createWidget();
    place();
    // Reads visible_ rather than the argument, since a FOCUS_OUT handler may have called this
    // method again.
    if (widget_)
        widget_->setVisible(visible_);
}

void NativeEditor::setViewPort(const QRectF& area, double scale) {
    area_ = area;
    scale_ = scale;
    place();
}

void NativeEditor::place() {
    if (!widget_ || !stage_)
        return;
    const QTransform toView = stage_->viewMatrix();
    widget_->setGeometry(toView.mapRect(area_).toRect());
    if (const double scale = scale_ * toView.m22(); std::exchange(shownScale_, scale) != scale)
        editor_->setScale(scale);
}

void NativeEditor::assignFocus() {
    if (!widget_)
        return;
    const Ref<NativeEditor> self = this;
    {
        const QScopedValueRollback guard(settingText_, true);
        editor_->setContent(text_, int(text_.size()));
    }
    widget_->setFocus();
    // The watcher calls this too when Qt sends a focus event; setFocused ignores the second call,
    // so FOCUS_IN goes out once.
    setFocused(true);
    if (settings_.editable)
        QGuiApplication::inputMethod()->show();
}

void NativeEditor::dropFocus() {
    if (!focused_ || !widget_)
        return;
    const Ref<NativeEditor> self = this;
    // Must come before the focus moves, so that composed text can still arrive as an edit, with
    // CHANGE ahead of FOCUS_OUT.
    QGuiApplication::inputMethod()->commit();
    widget_->parentWidget()->setFocus();
    // In a window that is not active, Qt moves the focus without telling.
    setFocused(widget_->parentWidget()->focusWidget() == widget_);
}

void NativeEditor::takeEdit() {
    const QString now = editor_->content();
    if (settingText_ || now == text_)
        return;

    // What was typed or pasted ends at the caret, and begins where the texts part.
    const QStringView before = text_;
    // Say "abc" becomes "abXc" with the caret after X: the tail is 1 unit, the shared head 2, and
    // the typed part "X". Under a limit of 3 the room is 3 - 2 - 1 = 0, so "abc" goes back in with
    // the caret at 2, and REFUSED is sent without CHANGE.
    qsizetype tail = now.size() - editor_->caret();
    // When the text after the caret is not an old ending, everything from the first difference to
    // the end counts as typed.
    if (!before.endsWith(QStringView(now).right(tail)))
        tail = 0;
    const QStringView oldHead = before.chopped(tail);
    const QStringView newHead = QStringView(now).chopped(tail);
    qsizetype head = std::ranges::mismatch(oldHead, newHead).in1 - oldHead.begin();
    // Two different emoji can share their first unit; stepping back keeps the new pair whole for
    // the check.
    head -= head > 0 && newHead[head - 1].isHighSurrogate() ? 1 : 0;

    const QStringView typed = newHead.mid(head);
    const QString kept = accepted(typed, settings_, settings_.maxChars - head - tail);
    const QString upToCaret = now.left(head) + kept;
    const QString result = upToCaret + now.right(tail);
    if (result != now) {
        const QScopedValueRollback guard(settingText_, true);
        editor_->setContent(result, int(upToCaret.size()));
    }
    const Ref<NativeEditor> self = this;
    if (kept.size() < typed.size())
        notify(Event(REFUSED));
    if (std::exchange(text_, result) != result)
        notify(Event(Event::CHANGE));
}

void NativeEditor::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused)
        return;
    // A keyboard that is already up when the focus comes is noted here, so its closing still gets
    // reported. Without the focus the flag is false, and a later closing goes unreported.
    keyboardShown_ = focused && QGuiApplication::inputMethod()->isVisible();
    notify(Event(focused ? FOCUS_IN : FOCUS_OUT));
}

void NativeEditor::followKeyboard() {
    const bool shown = focused_ && QGuiApplication::inputMethod()->isVisible();
    if (std::exchange(keyboardShown_, shown) && !shown)
        notify(Event(SOFT_KEYBOARD_DEACTIVATE));
}

bool NativeEditor::takesKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // A soft keyboard sends its labelled action key as Enter.
    const bool isAction = keyboardShown_ && settings_.returnKey != ReturnKeyLabel::Default;
    if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat())
        notify(KeyboardEvent(KeyboardEvent::KEY_UP,
                             isAction ? KeyboardEvent::ACTION : KeyboardEvent::ENTER, true));
    return isAction;
}

bool NativeEditor::takesPointer(const QEvent& event) {
    if (!settings_.caretAtEnd)
        return false;
    if (event.type() == QEvent::MouseButtonPress) {
        const Ref<NativeEditor> self = this;
        // Declared after `self` and so undone first, while the editor still lives: setFocus can
        // lead to a FOCUS_IN handler that drops it.
        const QScopedValueRollback guard(settingText_, true);
        editor_->setContent(text_, int(text_.size()));
        if (!widget_->hasFocus())
            widget_->setFocus(Qt::MouseFocusReason);
    }
    // Nor may a drag select a part of the text.
    return true;
}

void NativeEditor::notify(Event&& event) {
    const Ref<NativeEditor> self = this;
    // A window that is being destroyed still moves its focus about.
    if (stage_)
        EventLoop::turn([&] { dispatchEvent(event); });
}

} // namespace tavelin
