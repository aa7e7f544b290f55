/*
 * Plays a video by one of three ways and presents them as one element. Each load first drops what
 * the earlier one left, then makes a native player, a web view or a stream. Only a stream brings
 * metadata, whose duration marks the video as loaded and lets play, pause and seek work. The wish
 * to play is kept in played_, which is also what the status events report.
 */
#include "media/video/VideoClass.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "foundation/images/BitmapEffects.h"
#include "media/video/VideoEvents.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Renderer.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

VideoClass::VideoClass(double Width, double Height)
    : box_(Width, Height),
      stream_(service<VideoOutput>().createStream()),
      videoObject_(make<VideoSurface>()) {
    client_.OnMetaData = {this, &VideoClass::metaDataArrived};
    client_.OnPlayStatus = {this, &VideoClass::playStatusChanged};
    client_.OnSeekPoint = [] { Log::debug("The video reached a seek point"); };
    // The stream gets a plain pointer to a member. client_ is declared before stream_, so it is
    // destroyed after this element's reference to the stream.
    stream_->client = &client_;
    stream_->addEventListener(VideoStream::FAILED, this, &VideoClass::streamFailed);
    videoObject_->attachStream(stream_);
    addChild(videoObject_);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &VideoClass::unLoad);
}

void VideoClass::loadThiwVideo(const QString& videoURL, const LoadVideoOptions& options) {
    // The box is set first because the native player is built to its size. NaN never equals
    // itself, hence isnan instead of a comparison.
    if (!std::isnan(options.Width))
        box_.setWidth(options.Width);
    if (!std::isnan(options.Height))
        box_.setHeight(options.Height);

    if (NativeMediaPlayer::isSupports()) {
        dropVideo();
        // The player must be a child before playVideo, which raises a TextMessage off the stage.
        nativePlayer_ = addChild(make<NativeMediaPlayer>(box_.width(), box_.height()));
        nativePlayer_->playVideo(videoURL);
    } else if (!loadInWebView(videoURL, options.videoExtention)) {
        loadStream(videoURL, options.autoPlay);
    }
}

void VideoClass::loadStream(const QString& videoURL, bool autoPlay) {
    dropVideo();
    // The stream is started in either case. With autoPlay false, metaDataArrived pauses it as soon
    // as the duration is known.
    played_ = autoPlay;
    if (videoObject_)
        videoObject_->setSmoothing(true);
    stream_->useHardwareDecoder = true;
    stream_->play(videoURL);
}

// Returns false before anything is dropped, so loadThiwVideo can go on to the stream. The address
// is tested in lower case and anywhere in its length: "clip.MP4?id=1" counts as an mp4.
bool VideoClass::loadInWebView(const QString& videoURL, const QString& extension) {
    const bool isMp4 = videoURL.toLower().contains(".mp4") || extension.contains("mp4");
    if (!DevicePrefrence::isIOS() || !isMp4)
        return false;
    const Ref<WebViewOverlay> view = findExtension<WebViewOverlay>();
    if (!view)
        return false;
    dropVideo();
    fitToBox();
    webVideo_ = make<WebVideo>(*this, view, videoURL);
    return true;
}

void VideoClass::play() {
    if (isLoaded()) {
        stream_->resume();
        played_ = true;
    }
    reportStatus();
}

void VideoClass::pause() {
    if (isLoaded()) {
        stream_->pause();
        played_ = false;
    }
    reportStatus();
}

// isLoaded() rules out a division by a duration of 0.
double VideoClass::seek() const {
    return isLoaded() ? std::clamp(stream_->time() / duration_, 0.0, 1.0) : 0;
}

// With a duration of 61 seconds, 0.5 gives 30.5 and seeks to second 30. Fractions outside 0 to 1
// go to the nearer end.
void VideoClass::setSeek(double fraction) {
    if (isLoaded())
        stream_->seek(toInt32(std::clamp(fraction, 0.0, 1.0) * duration_));
}

QImage VideoClass::createBitmap() const {
    // A web view gives the picture the size of its view port, which can differ from the box.
    const QSizeF size = webVideo_ ? webVideo_->view().viewPort().size() : box_;
    QImage picture =
        BitmapEffects::canvas(size.width(), size.height(), QImage::Format_RGB32, qRgb(0, 0, 0));
    if (webVideo_)
        webVideo_->view().drawViewPort(picture);
    else if (const QString error = failureOf([&] { Renderer::draw(*this, picture); });
             !error.isEmpty())
        Log::warning("The video cannot be drawn: " + error);
    return picture;
}

void VideoClass::unLoad() {
    stream_->close();
    if (videoObject_)
        videoObject_->clear();
    if (webVideo_)
        webVideo_->stop();
}

// A second call does nothing. Afterwards videoObject_ is null, which is why the other methods
// check it.
void VideoClass::dispose() {
    if (!videoObject_)
        return;
    videoObject_->clear();
    videoObject_->attachStream(nullptr);
    Obj::remove(std::exchange(videoObject_, nullptr));
}

void VideoClass::dropVideo() {
    unLoad();
    // A duration of 0 makes isLoaded() false, so the controls do nothing until the next metadata.
    duration_ = 0;
    webVideo_ = nullptr;
    Obj::remove(std::exchange(nativePlayer_, nullptr));
}

void VideoClass::fitToBox() {
    if (box_.isEmpty())
        return;
    graphics().clear();
    graphics().fillRect({{}, box_}, Qt::transparent);
    if (!videoObject_)
        return;
    // Were the surface 320 by 240 and the box 640 by 640, the fitted size would be 640 by 480, the
    // scale 2 and the margin 80 above and below.
    const QSizeF fitted = VideoSurface::size.scaled(box_, Qt::KeepAspectRatio);
    const QSizeF margin = (box_ - fitted) / 2;
    videoObject_->setScale(fitted.width() / VideoSurface::size.width());
    videoObject_->setPosition({margin.width(), margin.height()});
}

void VideoClass::metaDataArrived(const QVariant& metaData) {
    // Set before pause(), which acts only on a loaded video. When autoPlay was false, that pause
    // sends a status event ahead of VIDEO_LOADED, and another follows it.
    duration_ = metaData.toMap().value("duration").toDouble();
    if (!played_)
        pause();
    fitToBox();
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_LOADED));
    reportStatus();
}

void VideoClass::playStatusChanged(const QVariant& status) {
    if (status.toMap().value("code").toString() != VideoStreamClient::playbackComplete)
        return;
    // A video that has played to its end goes back to the start and waits there, reported as
    // paused.
    setSeek(0);
    pause();
}

void VideoClass::streamFailed() {
    Log::debug("File dose not exists");
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_NOT_FOUND));
}

void VideoClass::reportStatus() {
    dispatchEvent(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, played_));
}

} // namespace tavelin
