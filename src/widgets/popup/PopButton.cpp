/*
 * Draws a dialog button's title and picture as late as possible, and lets the back key and the
 * space bar click buttons by their titles. `setUp` stores the data, empties the title field and
 * marks the button as undrawn; `drawWhenNear` draws it once it is on the stage and near enough.
 * Three paths lead there: `setUp` itself, the arrival on the stage and, while the button is too
 * far down, the frame event. One shared list holds the back titles, and one key listener searches
 * the stage for buttons that bear them.
 */
#include "widgets/popup/PopButton.h"

#include "content/text/CaptueBitmap.h"
#include "content/text/StringFunctions.h"
#include "content/text/TextPutter.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "runtime/text/TextField.h"
#include "widgets/elements/LightImage.h"

namespace tavelin {

namespace {

/// In stage units. A long list would otherwise draw every title before it could show.
constexpr double drawnAbove = 1400;

constexpr bool debug_windowSpace = true;

/// Listens to the keys for all buttons: a long folder has thousands.
struct BackTitles : Object {
    BackTitles() {
        service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                                &BackTitles::keyPressed);
    }

    void keyPressed(KeyboardEvent& event) {
        const bool isBack =
            event.keyCode == KeyboardEvent::BACK ||
            (debug_windowSpace && event.keyCode == KeyboardEvent::SPACE && !event.editorIsOpen);
        if (!isBack)
            return;
        // Searches afresh at each key press, so buttons need no registration. Since a click may
        // take other buttons off the stage, each one is checked again just before its turn. The
        // loop goes on after a hit: two visible buttons with back titles are both clicked.
        for (const Ref<PopButton>& button : Obj::findAllClass<PopButton>(Stage::current())) {
            if (!titles.contains(button->title) || !button->stage() || !Obj::getVisible(button))
                continue;
            const QPointF centre = button->getBounds().center();
            for (const EventType type :
                 {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
                button->dispatchEvent(MouseEvent(type, centre));
            event.preventDefault();
        }
    }

    QStringList titles;
};

} // namespace

void PopButton::addBackTitleTrigger(const QString& backTitle) {
    service<BackTitles>().titles.append(backTitle);
}

PopButton::PopButton(const QString& str, const QVariant& buttonID, int type) {
    stop();
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, this, &PopButton::playSound);
    addEventListener(Event::ADDED_TO_STAGE, this, &PopButton::drawWhenNear);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &PopButton::leftStage);
    // All three defaults together mean that `setUp` comes later, so the frame stays as it is. A
    // different id or look is enough to set up a button without a title.
    if (!str.isEmpty() || buttonID != QVariant(0) || type != 1)
        setUp(str, buttonID, type);
}

PopButton::PopButton(const PopButtonData& completeButtonObject) : PopButton() {
    setUp(completeButtonObject);
}

void PopButton::setUp(const PopButtonData& completeButtonObject) {
    const PopButtonData& data = completeButtonObject;
    buttonData = data.dynamicData;
    setMouseEnabled(data.selectable);
    setUp(data.title, data.id, data.buttonFrame, data.buttonImage);
}

void PopButton::setUp(const QString& str, const QVariant& buttonID, int type,
                      const QString& buttonImage) {
    gotoAndStop(type);
    ID = buttonID;
    title = str;
    if (!title.isEmpty())
        myTitle = title;
    buttonImageURL = buttonImage;
    // Only a null address means no picture; an empty one still goes to the LightImage.
    image_ = buttonImage.isNull() ? nullptr : Obj::findThisClass<LightImage>(this, true);

    if (const Ref<TextField> field = titleField()) {
        // The language gives its fonts to a field that announces itself.
        field->dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
        // The field is emptied at once, since the new title may be drawn much later and the old
        // one would show until then.
        if (field->multiline()) {
            CaptueBitmap::deleteCapturedBigText(*field);
            field->setText({});
        } else {
            TextPutter::OnButton(*field, {});
        }
    }
    needsDrawing_ = !title.isEmpty() || image_;
    drawWhenNear();
}

Ref<TextField> PopButton::titleField() const {
    return Obj::get<TextField>("txt_txt", getChildByName<DisplayObjectContainer>("txt_txt"));
}

void PopButton::leftStage() {
    // `needsDrawing_` stays set, so a return to the stage takes up the wait again.
    removeEventListener(Event::ENTER_FRAME, this, &PopButton::drawWhenNear);
}

void PopButton::drawWhenNear() {
    if (needsDrawing_ && !stage())
        return;
    // A button at 1500 waits and looks again at the next frame; once scrolled to 1399, it draws
    // and the listener goes.
    if (needsDrawing_ && localToGlobal({}).y() >= drawnAbove)
        return addEventListener(Event::ENTER_FRAME, this, &PopButton::drawWhenNear);
    removeEventListener(Event::ENTER_FRAME, this, &PopButton::drawWhenNear);
    // The flag falls before the drawing, so a button is drawn once for each `setUp`, however often
    // it leaves the stage and returns.
    if (std::exchange(needsDrawing_, false))
        draw();
}

void PopButton::draw() {
    if (image_)
        image_->setUp(buttonImageURL, {.loadInThisArea = true});
    const Ref<TextField> field = titleField();
    if (!field || title.isEmpty())
        return;
    if (field->multiline()) {
        TextPutter::onTextArea(*field, title, {.arabic = true, .replaceWithBitmap = true});
    } else {
        // Shaping would reorder a Latin title at its brackets, as in "report (2).pdf".
        TextPutter::OnButton(
            *field, title,
            {.arabic = StringFunctions::isPersian(title), .replaceWithBitmap = true});
    }
}

void PopButton::playSound() {
    if (const auto sound = getChildByName<MovieClip>("sound_mc"))
        sound->play();
}

} // namespace tavelin
