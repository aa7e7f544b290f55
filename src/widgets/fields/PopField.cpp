/*
 * Runs a labelled input that is editable through a FarsiInputCorrection or read-only through a
 * ReadOnlyText around the same input. setUp comes first: it drops the earlier editor, then
 * prepares the controls, the input and the label. Text set on an editable field goes through
 * write, whose CHANGE on the input reaches inputChanged and leaves the field as RENDER. The
 * field's own CHANGE is a separate event, which editorClosed sends. Whether editor_ is set decides
 * where text() reads from.
 */
#include "widgets/fields/PopField.h"

#include "content/text/PhoneNumberEditor.h"
#include "content/text/StringFunctions.h"
#include "content/text/TextPutter.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MouseEvent.h"
#include "widgets/fields/ReadOnlyText.h"

#include <QScopeGuard>

namespace tavelin {

namespace {

constexpr double textMargin = 10;

struct InputBorder {
    quint32 color = 0xD92C5C;
};

} // namespace

// Gives a reference, so that a caller can assign the shared colour. Only setUpInput reads it: a
// field that is already set up keeps its border until its next setUp.
quint32& PopField::borderColor() {
    return service<InputBorder>().color;
}

void PopField::setUp(const QString& tagName, const QString& defaultText, PopFieldOptions options) {
    if (!defaultText.isNull())
        givenText_ = defaultText;
    options_ = std::move(options);
    if (options_.editable && options_.numLines == 0) {
        options_.numLines = 1;
        Log::debug("You cant have dynamic field size on editable texts");
    }
    // The member is emptied before the unloading, so a call that comes back into the field
    // meanwhile finds no editor and reads givenText_.
    if (const Ref<FarsiInputCorrection> earlier = std::exchange(editor_, nullptr))
        earlier->unLoad();
    // Takes back the shift that a label of several lines caused in an earlier set-up; otherwise
    // the parts would start from their pushed-down places.
    makeRoomForLabel(0);

    gotoAndStop(options_.frame);
    title_ = tagName;
    // Has to come before colorChange, which only stores the colour while this timer runs.
    refusal_.stop();
    colorChange(options_.color);
    setUpControls();
    setUpInput();
    setTagText(tagName);

    if (options_.activateRadioSwitcher) {
        setMouseChildren(false);
        setButtonMode(true);
    }
    addEventListener(MouseEvent::CLICK, this, &PopField::tapped);
}

void PopField::setUpInput() {
    input_ = part<TextField>("txt_txt");
    input_->addEventListener(Event::CLOSE, this, &PopField::editorClosed);
    input_->addEventListener(Event::CHANGE, this, &PopField::inputChanged);
    input_->addEventListener(FarsiInputCorrectionEvent::CHARACTER_REFUSED, this,
                             &PopField::refused);
    input_->setMaxChars(options_.maxChar);
    if (input_->borderColor())
        input_->setBorderColor(borderColor());
    input_->setDisplayAsPassword(options_.isPass);
    input_->setMouseEnabled(options_.editable);
    input_->setSelectable(options_.editable);
    input_->setMultiline(options_.numLines != 1);
    input_->setWordWrap(options_.numLines != 1);
    // Measures the height with one short line per wanted line: for 3 lines the input briefly holds
    // three, and becomes as high as they are plus the margin. The real text replaces them just
    // below.
    if (options_.numLines > 1) {
        input_->setText(QStringList(options_.numLines, QStringLiteral("a")).join(u'\n'));
        resizeInput(input_->textHeight() + textMargin);
    }
    input_->setText(givenText_);
    if (options_.editable)
        return bindEditor();

    setBackgroundVisible(false);
    // A later set-up that finds the same input keeps its wrapper; wrapping happens again only when
    // the input is not inside the present one.
    if (!readOnly_ || !readOnly_->contains(input_))
        readOnly_ = ReadOnlyText::around(input_);
    setText(givenText_);
}

// Called for editable fields alone, which is why a null editor_ marks a read-only one. A field
// that steps through options never asks for the native text, whatever its options say.
void PopField::bindEditor() {
    editor_ =
        FarsiInputCorrection::setUp(*input_, {.softKeyFormat = options_.KeyBordType,
                                              .clearAfterClicked = options_.deleteDefautlText,
                                              .justShowNativeText = options_.justShowNativeText &&
                                                                    !options_.activateRadioSwitcher,
                                              .ReturnLable = options_.returnKey,
                                              .onDoneFunction = options_.onTypedFunction,
                                              .restrictCharacterRange = options_.restrict});
}

// During a refusal the colour is only remembered, so that the wrong look lasts its full time; the
// timer then shows the remembered one.
void PopField::colorChange(int colorFrame) {
    color_ = colorFrame;
    if (!refusal_.isRunning())
        changeColor(colorFrame);
}

void PopField::refused() {
    constexpr int wrongLook = 2;
    constexpr qint64 moment = 1000;
    changeColor(wrongLook);
    // color_ is read when the timer fires, not now, so a colour set in the meantime is the one
    // that appears.
    refusal_.startOnce(moment, {this, [this] { changeColor(color_); }});
}

// Grows the background by as much as the input and keeps its top edge in place. From 40 to 100 the
// growth is 60: the background gets 60 higher and its centre moves down by 30.
void PopField::resizeInput(double height) {
    const double growth = height - input_->height();
    input_->setHeight(height);
    // The background is drawn around its vertical centre.
    const Ref<DisplayObject> back = part("back_mc");
    back->setHeight(back->height() + growth);
    back->setY(back->y() + growth / 2);
}

void PopField::setTagText(const QString& label) {
    const Ref<TextField> field = labelField();
    const bool persian = StringFunctions::isPersian(label);
    if (!options_.multiLineTag)
        return TextPutter::OnButton(*field, label, {.arabic = persian, .useCash = true});

    field->setMultiline(true);
    field->setWordWrap(true);
    TextPutter::onTextArea(
        *field, label,
        {.arabic = persian, .replaceWithBitmap = true, .useCash = true, .align = false});
    // The art already has room for one line, so only the further ones count: 3 lines of height 20
    // push the parts down by 40.
    makeRoomForLabel(field->lineMetrics(0).height() * (field->numLines() - 1));
}

// Takes the whole room wanted, not an addition, and moves the parts by the difference: from 40 to
// 60 they go down by 20, and 0 brings them back. A direct child that contains the label stays
// where it is.
void PopField::makeRoomForLabel(double room) {
    const double growth = room - std::exchange(labelRoom_, room);
    const Ref<TextField> label = labelField();
    for (const Ref<DisplayObject>& child : childView()) {
        const auto container = child.as<DisplayObjectContainer>();
        if (!container || !container->contains(label))
            child->setY(child->y() + growth);
    }
}

QString PopField::text() const {
    return editor_ ? input_->text() : givenText_;
}

// Needs a finished setUp, which provides the input and the read-only wrapper. Null is stored as
// empty text, so givenText_ is never null.
void PopField::setText(const QString& text) {
    givenText_ = text.isNull() ? QLatin1String("") : text;
    if (options_.editable)
        return write(givenText_);

    readOnly_->show(givenText_,
                    {.isPersian = options_.isAraic,
                     .isOneLine = options_.numLines == 1,
                     .justify = options_.justify,
                     .leftToRight = FarsiInputCorrection::readsLeftToRight(options_.KeyBordType)});
    if (options_.numLines == 0)
        resizeInput(input_->textHeight() + textMargin);
}

// For the length of the call, a listener of the highest priority stops a CHANGE of this field
// before listeners of lower priority get it. The muffler is its owner, so the guard removes this
// listener alone, on every way out. RENDER is not held back.
void PopField::setTextWithoutChangeEvent(const QString& text) {
    const Object muffler;
    addEventListener(
        Event::CHANGE, &muffler, [](Event& event) { event.stopImmediatePropagation(); },
        std::numeric_limits<int>::max());
    const auto done = qScopeGuard([&] { removeEventListeners(&muffler); });
    setText(text);
}

// An invalid value leaves the text alone. A read-only setText does not pass through write, so the
// input's CHANGE is sent here for inputChanged to turn into RENDER.
void PopField::update(const QVariant& data) {
    if (!data.isValid())
        return;
    setText(data.toString());
    if (!options_.editable)
        input_->dispatchEvent(Event(Event::CHANGE));
}

QVariant PopField::data() const {
    if (!phoneControl)
        return text();
    const QString number = PhoneNumberEditor::clearPhoneNumber(text());
    // The editor reports a bad number as the word "false", not as an empty text; the text then
    // goes out as it was typed.
    if (number != u"false")
        return number;
    Log::debug("This phone number is incorrect");
    return text();
}

void PopField::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A field that steps through options keeps its children off even when enabled, so that the tap
    // stays with the field as a whole.
    setMouseChildren(enabled && !options_.activateRadioSwitcher);
}

void PopField::activateKeyBoard() {
    if (editor_ && !options_.activateRadioSwitcher)
        editor_->focuseOnStageText();
}

void PopField::write(const QString& text) {
    input_->setText(text);
    input_->dispatchEvent(Event(Event::CHANGE));
}

void PopField::editorClosed() {
    // False for a text that is no number, and without a minimum.
    if (toNumber(input_->text()) < min)
        write(numberToText(min));
    // Sent after the correction, so listeners read the raised number: with a minimum of 5, a typed
    // 3 is already 5 here.
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace tavelin
