#pragma once

#include "media/video/PlayerFullScreen.h"
#include "media/video/PlayerQuality.h"
#include "runtime/display/Sprite.h"

namespace tavelin {

/// Lays the media player extension's view over its own box, hides it while the box is covered, and
/// pauses it while the application is inactive. Leaving the stage closes it.
class NativeMediaPlayer : public Sprite {
public:
    struct Settings {
        /// Choose among several qualities by the download speed.
        bool checkBandWidth = true;
    };
    static Settings& settings();

    static void setUp();
    /// False until `setUp` has found a working extension.
    static bool isSupports();

    NativeMediaPlayer(double Width, double Height);

    /// `videoURL` is a file, a web address, or up to three qualities of one video, best first and
    /// separated by "|". Raises a TextMessage off the stage.
    void playVideo(const QString& videoURL);
    /// Goes on from the same place. 0 chooses by the speed; 1 to 3 take that address of the list.
    void loadVideoWithQuality(int degree);
    void close();

private:
    void joinedStage();
    void leftStage();
    void followBox();
    void tellView(void (MediaPlayerView::*command)());
    QRect viewport() const;

    Ref<MediaPlayerView> view_;
    Ref<PlayerQuality> quality_;
    PlayerFullScreen fullScreen_;
    /// Where the last video left off, and so the quality that the next one measures first.
    int qualityPosition_ = 0;
};

} // namespace tavelin
