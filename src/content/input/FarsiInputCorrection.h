#pragma once

#include "content/input/FarsiInputCorrectionEvent.h"
#include "runtime/core/Timer.h"
#include "runtime/text/EditorSettings.h"

namespace tavelin {

class KeyboardEvent;
class NativeEditor;
class ShapedCopy;

struct FarsiInputOptions {
    KeyboardKind softKeyFormat = KeyboardKind::Default;
    /// Shapes the text that shows between edits.
    bool convertArabic = true;
    /// Stores Persian and Arabic-Indic digits as ASCII digits.
    bool correctingArabicNumbers = true;
    /// The field's text becomes a placeholder, and the field starts empty.
    bool clearAfterClicked = false;
    /// The native editor shows the text at all times.
    bool justShowNativeText = false;
    bool editableNative = true;
    /// The field follows every edit, not only the commit.
    bool controllStageChangesTo = true;
    ReturnKeyLabel ReturnLable = ReturnKeyLabel::Default;
    /// Runs 1 ms after a closing key or `closeKeyBoard`; no other commit leads to it.
    Callback<TextField&> onDoneFunction;
    /// See AllowedCharacters. When null, a numeric keyboard allows digits, signs and the point.
    QString restrictCharacterRange;
    /// A tap into the open editor leaves the caret after the last character.
    bool caretAtEnd = false;
};

/// Makes a field of the art editable. The field stays the model but is not seen: a shaped copy
/// shows its text, and a tap opens the native editor. Whoever writes to the field sends
/// Event::CHANGE on it.
///
/// A commit normalises the text into the field and sends on it Event::CHANGE, Event::CLOSE and
/// TEXT_FIELD_CLOSED. Normalising takes out line breaks at either end, and in a field of one line
/// also turns those within into blanks. An open edit is also committed when the field leaves the
/// stage, or the application the foreground.
class FarsiInputCorrection : public Object {
public:
    struct Settings {
        /// The editor is placed when it opens, not on every frame.
        bool betterPerformanc = false;
        /// Controllers made from now on never shape.
        bool preventConvertor = false;
        /// A text with Persian in it is shaped, whatever its controller was told.
        bool detectArabic = false;
        bool clearClipBoardsBeforInsert = false;
    };
    static Settings& settings();

    /// Sent on a field, opens its editor.
    static constexpr EventType FOCUS_IN = "FOCUS_ON";

    /// Replaces any earlier controller of the field. The field keeps the controller alive, and is
    /// attached whenever it is on the stage.
    static Ref<FarsiInputCorrection> setUp(TextField& textField, FarsiInputOptions options = {});
    /// Detaches the field's controller as if the field had left the stage.
    static void clear(TextField& textField);
    static QString RemoveEnters(const QString& str) { return str; }
    /// Whether a field for this keyboard holds a number, a date or a telephone number, which read
    /// from left to right also among Persian words.
    static bool readsLeftToRight(KeyboardKind keyboard);

    /// Use `setUp`.
    FarsiInputCorrection(TextField& textField, FarsiInputOptions options);
    ~FarsiInputCorrection() override;

    // While the controller is detached, these do nothing.

    bool editing() const { return editing_; }
    void focuseOnStageText();
    /// Commits an open edit; the done call-back follows in any case.
    void closeKeyBoard();
    /// Shows a password plainly until `hidePass`.
    void showPass();
    void hidePass();
    /// Detaches for good, and drops what an open edit has not yet written to the field.
    void unLoad();

private:
    void attach();
    void createOverlay(TextField& field);
    void leave();
    void detach();
    void place();
    void showText();
    QString typedText() const;
    QString normalised(QString typed) const;
    QString forEditor(const QString& text) const;
    void followEdit();
    void closeOnKey(const KeyboardEvent& event);
    void endEdit();
    void commit();

    Ref<ShapedCopy> copy_;
    /// Present while attached.
    Ref<NativeEditor> overlay_;
    Weak<TextField> field_;
    FarsiInputOptions options_;
    bool editing_ = false;
    bool followingEdit_ = false;
    double fieldAlpha_ = 1;
    Timer doneTimer_;
    QString placeholder_;
    /// What the editor last held, as it was typed.
    QString typed_;
};

} // namespace tavelin
