#pragma once

#include "media/video/NativeMediaPlayer.h"
#include "media/video/VideoClient.h"
#include "media/video/WebVideo.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/VideoSurface.h"
#include "runtime/display/Sprite.h"

namespace tavelin {

struct LoadVideoOptions {
    /// Counts for the stream only: the other two ways start as they like.
    bool autoPlay = true;
    /// A side that is NaN keeps the box as it is.
    double Width = NaN;
    double Height = NaN;
    /// For an address that does not show its kind.
    QString videoExtention;
};

/// Shows one video in a box: in the native player when that is set up, in a web view for an mp4 on
/// iOS, and otherwise as a stream. Only the stream can be controlled, and sends VideoEvents. The
/// element unloads itself when it leaves the stage.
class VideoClass : public Sprite {
public:
    explicit VideoClass(double Width = 0, double Height = 0);

    /// Replaces the earlier video. The native player needs the element to be on the stage.
    void loadThiwVideo(const QString& videoURL, const LoadVideoOptions& options = {});
    /// The same as a stream whatever the device offers, for a caller that needs the pictures.
    void loadStream(const QString& videoURL, bool autoPlay);

    /// Until the video is loaded these two change nothing, but they always report.
    void play();
    void pause();
    /// The position, from 0 to 1. Setting it goes to the whole second at or before that point.
    double seek() const;
    void setSeek(double fraction);

    bool isLoaded() const { return duration_ != 0; }
    bool statusPlay() const { return played_; }
    /// From 0 to 1; NaN while the video's extent is unknown.
    double loadedStreamPercent() const { return stream_->loadedFraction(); }
    /// What the element shows, on black. Raises a RuntimeError for an empty box.
    QImage createBitmap() const;
    /// Empty after `dispose`.
    const Ref<VideoSurface>& videoObject() const { return videoObject_; }

    void unLoad();
    void dispose();

private:
    void dropVideo();
    bool loadInWebView(const QString& videoURL, const QString& extension);
    void fitToBox();
    void metaDataArrived(const QVariant& metaData);
    void playStatusChanged(const QVariant& status);
    void streamFailed();
    void reportStatus();

    QSizeF box_;
    VideoClient client_;
    Ref<VideoStream> stream_;
    Ref<VideoSurface> videoObject_;
    Ref<NativeMediaPlayer> nativePlayer_;
    Ref<WebVideo> webVideo_;
    double duration_ = 0;
    bool played_ = false;
};

} // namespace tavelin
