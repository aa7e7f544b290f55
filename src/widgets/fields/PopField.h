#pragma once

#include "content/input/FarsiInputCorrection.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "widgets/fields/PopFieldInterface.h"

#include <QStringList>

namespace tavelin {

class MouseEvent;
class ReadOnlyText;

struct PopFieldOptions {
    KeyboardKind KeyBordType = KeyboardKind::Default;
    bool isPass = false;
    bool editable = true;
    bool isAraic = true;
    /// With 0, a read-only field is as high as its text.
    int numLines = 1;
    /// The frame of the background.
    int color = 1;
    /// The field's own frame.
    int frame = 1;
    /// 0 for no limit.
    int maxChar = 0;
    QStringList otherOptions;
    /// The default text is a hint, and the field starts empty.
    bool deleteDefautlText = false;
    /// A tap steps through `otherOptions` and opens no editor.
    bool activateRadioSwitcher = false;
    ReturnKeyLabel returnKey = ReturnKeyLabel::Default;
    /// Runs after the return key has closed the editor.
    Callback<TextField&> onTypedFunction;
    bool justShowNativeText = false;
    bool multiLineTag = false;
    /// For a read-only text of several lines.
    bool justify = true;
    /// The characters that the editor takes, as FarsiInputOptions has them; null for those of the
    /// keyboard, and empty for all.
    QString restrict;
};

/// A labelled text field; inert until `setUp`. Its art holds `back_mc`, `tag_txt` and `txt_txt`,
/// and may hold `show_pass_mc`, `clear_mc`, `increase_mc` and `decrease_mc`.
///
/// Sends RENDER whenever its text changes, and Event::CHANGE only when the editor has closed or an
/// option was stepped to: clearing and the number stepper send none. A character that the editor
/// refuses shows the background's wrong look for a moment.
class PopField : public PopFieldInterface {
public:
    static constexpr EventType RENDER = "render";

    /// Shows only on an input that the art gives a border.
    static quint32& borderColor();

    PopField() { stop(); }

    /// A null `defaultText` keeps the text of an earlier set-up. Raises a RuntimeError when a part
    /// is missing.
    void setUp(const QString& tagName, const QString& defaultText, PopFieldOptions options = {});

    QString text() const;
    void setText(const QString& text);
    void setTextWithoutChangeEvent(const QString& text);
    void setTagText(const QString& label);

    QString title() const override { return title_; }
    void update(const QVariant& data) override;
    QVariant data() const override;

    const Ref<TextField>& textField() const { return input_; }
    bool isPassword() const { return input_ && input_->displayAsPassword(); }
    void colorChange(int colorFrame);
    void setBackgroundVisible(bool visible) { part("back_mc")->setVisible(visible); }
    /// Whether the parts take the pointer.
    bool enabled() const { return mouseChildren(); }
    void setEnabled(bool enabled);

    void activateKeyBoard();
    /// Steps to the next option. False when the text was none of them, or nothing happened.
    bool switchRadioButton();

    /// `data` gives a mobile number in its international form.
    bool phoneControl = false;
    /// A lower number is raised to it when the editor closes; NaN for none.
    double min = NaN;

private:
    void setUpInput();
    void bindEditor();
    void resizeInput(double height);
    void makeRoomForLabel(double room);
    void write(const QString& text);
    void inputChanged();
    void editorClosed();
    void refused();

    // The optional controls; in PopFieldControls.cpp.
    void setUpControls();
    void tapped(const MouseEvent& event);
    void switchPasswordShown();
    void clear(MouseEvent& event);
    void increase(MouseEvent& event);
    void decrease(MouseEvent& event);

    PopFieldOptions options_;
    QString title_ = QLatin1String("");
    QString givenText_ = QLatin1String("");
    Ref<TextField> input_;
    Ref<FarsiInputCorrection> editor_;
    Ref<ReadOnlyText> readOnly_;
    /// How far a label of several lines has pushed the other parts down.
    double labelRoom_ = 0;
    /// Unlike `enabled()`, stays on while the field takes the pointer as a whole.
    bool enabled_ = true;
    /// The background's frame, which a refusal shows over for a moment.
    int color_ = 1;
    Timer refusal_;
};

} // namespace tavelin
