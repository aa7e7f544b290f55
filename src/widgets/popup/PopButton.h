#pragma once

#include "runtime/display/MovieClip.h"
#include "widgets/popup/PopButtonData.h"

namespace tavelin {

class LightImage;
class TextField;

/// The button of dialogs and pages; each frame is a look. Its art may hold a clip `txt_txt` with
/// the title's field of the same name, a `sound_mc` that plays on a tap, and a LightImage. A button
/// far below the screen draws its title and picture only when it comes near.
class PopButton : public MovieClip {
public:
    /// A visible button with that title is clicked by the back key and by the space bar.
    static void addBackTitleTrigger(const QString& backTitle);

    /// With the defaults, the button keeps its frame and waits for `setUp`.
    explicit PopButton(const QString& str = {}, const QVariant& buttonID = 0, int type = 1);
    explicit PopButton(const PopButtonData& completeButtonObject);

    /// `type` is the look: on a page, 1 is normal and 2 disabled. A null `buttonImage` is none.
    void setUp(const QString& str, const QVariant& buttonID = 0, int type = 1,
               const QString& buttonImage = {});
    void setUp(const PopButtonData& completeButtonObject);

    QVariant ID;
    QString title;
    /// The last title that was not empty.
    QString myTitle;
    Ref<Object> buttonData;
    QString buttonImageURL;

private:
    Ref<TextField> titleField() const;
    void leftStage();
    void drawWhenNear();
    void draw();
    void playSound();

    Ref<LightImage> image_;
    bool needsDrawing_ = false;
};

} // namespace tavelin
