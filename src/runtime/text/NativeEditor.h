#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/text/EditorSettings.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <memory>

class QKeyEvent;

namespace tavelin {

class EditorWidget;
class Stage;

/// The platform's own text editor, above everything on the stage. It holds ordinary logical text,
/// whose line breaks are CR. Besides the notices below it sends Event::CHANGE for each edit by the
/// user, and KeyboardEvent::KEY_UP for Enter and for the soft keyboard's action key. A handler may
/// drop the editor.
class NativeEditor : public EventDispatcher {
public:
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";
    static constexpr EventType SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
    /// Some of what was typed or pasted is left out: a character outside `restrict`, or beyond
    /// `maxChars`.
    static constexpr EventType REFUSED = "refused";

    /// In stage units; 0 while no soft keyboard shows.
    static double softKeyboardHeight();

    /// Starts hidden, and costs no widget until it first shows.
    NativeEditor(Stage& stage, EditorSettings settings);
    ~NativeEditor() override;

    const QString& text() const { return text_; }
    /// The caret stays where it is, as far as it can.
    void setText(const QString& text);

    bool visible() const { return visible_; }
    /// Hiding drops the focus.
    void setVisible(bool visible);
    /// `area` is in stage units, and `scale` the stage units to a unit of the font size.
    void setViewPort(const QRectF& area, double scale = 1);

    bool hasFocus() const { return focused_; }
    /// Opens the soft keyboard, with the caret after the last character. The editor must be
    /// visible.
    void assignFocus();
    /// Text that an input method is still composing counts as typed.
    void dropFocus();

private:
    class Watcher;

    void createWidget();
    void place();
    void takeEdit();
    void setFocused(bool focused);
    void followKeyboard();
    bool takesKey(const QKeyEvent& event);
    /// With `caretAtEnd`, takes a tap in place of the widget.
    bool takesPointer(const QEvent& event);
    void notify(Event&& event);

    Weak<Stage> stage_;
    EditorSettings settings_;
    QString text_;
    QRectF area_;
    double scale_ = 1;
    double shownScale_ = 0;
    bool visible_ = false;
    bool focused_ = false;
    bool keyboardShown_ = false;
    bool settingText_ = false;
    /// The widget belongs to the view; `editor_` is its other face, and valid as long as it is.
    QPointer<QWidget> widget_;
    EditorWidget* editor_ = nullptr;
    std::unique_ptr<Watcher> watcher_;
};

} // namespace tavelin
