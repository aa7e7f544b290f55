/*
 * Runs a modal dialog as an animated clip: `popUp2` fills it and sets `show_`, and `animate` then
 * steps the clip towards open or closed at each frame event. `dismiss` clears `show_` and calls
 * `onClose`, but the content is dropped later, in `finishClosing`, when the clip is back at frame
 * 1. A call-back or listener may therefore show a new dialog while the old one is still closing,
 * and it takes over the same clip from the frame reached. The static calls find the dialog through
 * a weak reference to the one built last.
 */
#include "widgets/popup/PopMenu.h"

#include "content/text/TextPutter.h"
#include "foundation/display/Obj.h"
#include "foundation/stage/StageManager.h"
#include "foundation/stage/StageManagerEvent.h"
#include "runtime/core/Services.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"
#include "widgets/gestures/SliderManager.h"
#include "widgets/popup/BlurredBackdrop.h"

namespace tavelin {

namespace {

constexpr double tallestPanel = 600;
constexpr double panelMargins = 50;
constexpr int closingSpeed = 3;

struct Dialogs {
    Weak<PopMenu> last;
    bool blur = true;
};

Dialogs& dialogs() {
    return service<Dialogs>();
}

} // namespace

bool& PopMenu::activateBlurForBackground() {
    return dialogs().blur;
}

void PopMenu::popUp(const QString& title, const std::optional<PopMenuContent>& content,
                    PopUpOptions options) {
    dialogs().last->popUp2(title, content, std::move(options));
}

void PopMenu::close() {
    if (isAvailable())
        dialogs().last->dismiss();
}

bool PopMenu::isOpen() {
    return isAvailable() && dialogs().last->show();
}

bool PopMenu::isAvailable() {
    return bool(dialogs().last);
}

PopMenuDispatcher& PopMenu::popDispatcher() {
    return dialogs().last->dispatcher();
}

PopMenu::PopMenu()
    : myContent_(Obj::findThisClass<PopMenuContenDisplay>(this, true)),
      titleBack_(getChildByName<Sprite>("title_cont")),
      cancel_(Obj::getAllChilds("cancel_mc", this).front()),
      authoredY_(y()) {
    stop();
    setVisible(false);

    const auto titleContainer = getChildByName<Sprite>("title_container");
    title_ = titleContainer->getChildByName<TextField>("title_txt");
    // The field moves into a clip that takes over its position, so the title stays where the art
    // has it.
    const Ref<Sprite> titleClip = titleContainer->addChild(make<Sprite>());
    titleClip->setPosition(title_->position());
    titleClip->addChild(title_)->setPosition({});
    for (const Ref<Sprite>& part : {titleContainer, titleBack_}) {
        part->setMouseEnabled(false);
        part->setMouseChildren(false);
    }

    if (const auto background = getChildByName<Sprite>("backGround_mc")) {
        panel_ = background->getChildByName("backGround_mc");
        // The height the art gives the panel is its minimum in `fitPanel`.
        leastPanelHeight_ = panel_ ? panel_->height() : 0;
        if (activateBlurForBackground()) {
            backdrop_ = make<BlurredBackdrop>();
            background->addChildAt(backdrop_, 0);
        }
    }
    if (const Ref<DisplayObject> shade = Obj::getAllChilds("main_back_mc", this).front())
        shade->addEventListener(MouseEvent::CLICK, this, &PopMenu::tappedBeside);
    Obj::setButton(cancel_, {this, &PopMenu::pickCancel});

    myContent_->addEventListener(PopMenuEvent::POP_BUTTON_SELECTED, this, &PopMenu::pick);
    addEventListener(Event::ENTER_FRAME, this, &PopMenu::animate);
    service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this, &PopMenu::keyPressed);
    StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZED, this,
                                                     &PopMenu::refreshBackdrop);
    dialogs().last = this;
}

void PopMenu::popUp2(const QString& title, const std::optional<PopMenuContent>& content,
                     PopUpOptions options) {
    SliderManager::hide();
    // An open editor would stay above the dialog.
    if (const Ref<Stage> onStage = stage())
        onStage->dropFocus();

    buttons_ = content ? content->buttonList : std::vector<PopButtonEntry>();
    options_ = std::move(options);
    // A timer left from the replaced dialog would close the new one.
    closeTimer_.stop();
    if (options_.closeOnTime != 0)
        closeTimer_.startOnce(options_.closeOnTime, {this, &PopMenu::timeIsUp});
    show_ = true;
    setVisible(true);

    TextPutter::OnButton(*title_, title, {.arabic = true, .replaceWithBitmap = true});
    if (title_->height() > tallestPanel)
        title_->setHeight(tallestPanel);
    titleBack_->setVisible(!title.isEmpty());
    if (const auto icon = getChildByName<MovieClip>("icon_mc"))
        icon->gotoAndStop(options_.type.frame);

    myContent_->setUp(content, false);
    // The order counts: the panel's height comes from the content just laid out, and `centre`
    // needs that height.
    fitPanel();
    // A form stays high up, clear of the soft keyboard.
    if (myContent_->getFields().empty())
        centre();
    else
        shift(0);
    offerCancel();
}

void PopMenu::fitPanel(double moreHeight) {
    if (panel_) {
        const double wanted = myContent_->laidOutHeight() + panelMargins;
        // Content of 300 asks for 350, and content of 700 is held at 600 unless `moreHeight`
        // raises the limit. The minimum from the art wins over both.
        panel_->setHeight(std::max(leastPanelHeight_, std::min(wanted, tallestPanel + moreHeight)));
    }
}

void PopMenu::shift(double distance) {
    // Counted from the authored place, so repeated calls do not add up.
    setY(authoredY_ + distance);
    refreshBackdrop();
}

void PopMenu::centre() {
    // The art centres the tallest panel together with its title.
    if (!panel_)
        return;
    const double titleRoom = panel_->getBounds(this).top() - titleBack_->getBounds(this).top();
    // A panel of 400 below a title moves down by 100. Without a title, whose room is, say, 80, it
    // moves by only 60, since the empty room above counts as free space too.
    shift((tallestPanel - panel_->height() - (titleBack_->visible() ? 0 : titleRoom)) / 2);
}

void PopMenu::dismiss() {
    const bool wasShown = std::exchange(show_, false);
    // A dialog closed before its first animation step is still at frame 1, where `animate` would
    // not run the closing. Starting from frame 2 leads it through to `finishClosing`.
    if (currentFrame() == 1)
        gotoAndStop(2);
    closeTimer_.stop();
    if (wasShown && stage())
        stage()->dropFocus();
    options_.onClose();
}

void PopMenu::timeIsUp() {
    // Copied first, because `onClose` may show another dialog and so replace `options_`.
    const Callback<> onClosedByTimer = options_.onClosedByTimer;
    dismiss();
    onClosedByTimer();
}

void PopMenu::animate() {
    if (show_) {
        // Sent from the last frame but one, just before the step that opens the dialog fully. A
        // dialog that replaces a fully open one starts at the last frame and is not announced.
        if (currentFrame() == totalFrames() - 1)
            dispatcher_.dispatchEvent(PopMenuEvent(PopMenuEvent::POP_SHOWS));
        nextFrame();
    } else if (currentFrame() > 1) {
        // From frame 10 this goes to 7, 4 and 1. From frame 2 the target lies below 1, and the
        // closing counts on the clip to stop at frame 1.
        gotoAndStop(currentFrame() - closingSpeed);
        if (currentFrame() == 1)
            finishClosing();
    }
    refreshBackdrop();
}

void PopMenu::finishClosing() {
    setVisible(false);
    dispatcher_.dispatchEvent(PopMenuEvent(PopMenuEvent::POP_CLOSED));
    // A listener may have shown the next dialog.
    if (show_)
        return;
    // The content is let go only here, so it remains in view while the dialog closes.
    myContent_->setUp();
    buttons_.clear();
    cancelPick_.reset();
    if (backdrop_)
        backdrop_->discard();
}

void PopMenu::refreshBackdrop() {
    if (backdrop_ && visible())
        backdrop_->refresh(*this);
}

} // namespace tavelin
