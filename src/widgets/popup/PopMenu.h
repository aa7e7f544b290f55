#pragma once

#include "runtime/core/Timer.h"
#include "widgets/popup/PopMenuContenDisplay.h"
#include "widgets/popup/PopMenuDispatcher.h"
#include "widgets/popup/PopMenuEvent.h"
#include "widgets/popup/PopMenuTypes.h"

namespace tavelin {

class BlurredBackdrop;
class KeyboardEvent;
class MouseEvent;

struct PopUpOptions {
    PopMenuTypes type = PopMenuTypes::DEFAULT();
    /// In milliseconds; 0 for never.
    qint64 closeOnTime = 0;
    /// Runs at most once, after the dialog has closed, and may show the next one.
    Callback<PopMenuEvent&> onButtonSelects;
    Callback<> onClosedByTimer;
    /// Runs at every closing, before the two above.
    Callback<> onClose;
};

/// The modal dialog. Frame 1 is closed and the last frame open. A tapped button, the back key, a
/// tap beside the dialog and its cancel control all end in one pick. While it shows, it keeps the
/// back key from every listener added after it was built.
///
/// The static calls act on the dialog built last; those that need one raise a RuntimeError when
/// there is none.
class PopMenu : public MovieClip {
public:
    /// The back key and a tap beside the dialog pick the first entry with such a title or id, or
    /// marked as cancelling.
    static void backEnable(const QStringList& backString);
    static void backEnable(const QString& backString) { backEnable(QStringList{backString}); }
    /// The cancel control shows for, and picks, the last entry with such a title.
    static void staticCanselEnabled(const QStringList& CancelNames);
    /// Read when a dialog is built.
    static bool& activateBlurForBackground();

    static void popUp(const QString& title = {}, const std::optional<PopMenuContent>& content = {},
                      PopUpOptions options = {});
    static void close();
    static bool isOpen();
    static bool isAvailable();
    static PopMenuDispatcher& popDispatcher();

    PopMenu();

    /// Replaces any showing in place, without calling its call-backs.
    void popUp2(const QString& title, const std::optional<PopMenuContent>& content,
                PopUpOptions options = {});
    /// Closes this dialog.
    void dismiss();
    /// From the start of the opening to the start of the closing.
    bool show() const { return show_; }

    const Ref<PopMenuContenDisplay>& myContent() const { return myContent_; }
    double getContentWidth() const { return myContent_->contentWidth(); }
    double getContentHeight() const { return myContent_->contentHeight(); }
    PopMenuDispatcher& dispatcher() { return dispatcher_; }

protected:
    /// Fits the panel to the content, up to `moreHeight` beyond its usual limit.
    void fitPanel(double moreHeight = 0);
    /// Moves the dialog that far down from where the art put it.
    void shift(double distance);
    /// What the title's background covers, shown or not, in stage units.
    QRectF titleBounds() const { return titleBack_->getBounds(); }

private:
    void centre();
    void timeIsUp();
    void animate();
    void finishClosing();
    void refreshBackdrop();

    // The ways to a pick; in PopMenuPicks.cpp.
    void offerCancel();
    void pickCancel();
    void pickBack();
    void pick(const PopMenuEvent& choice);
    void keyPressed(KeyboardEvent& event);
    void tappedBeside(const MouseEvent& event);

    Ref<PopMenuContenDisplay> myContent_;
    Ref<TextField> title_;
    Ref<Sprite> titleBack_;
    Ref<DisplayObject> panel_;
    Ref<DisplayObject> cancel_;
    Ref<BlurredBackdrop> backdrop_;
    double leastPanelHeight_ = 0;
    double authoredY_ = 0;
    PopMenuDispatcher dispatcher_;

    bool show_ = false;
    std::vector<PopButtonEntry> buttons_;
    PopUpOptions options_;
    std::optional<PopMenuEvent> cancelPick_;
    Timer closeTimer_;
};

} // namespace tavelin
