#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/MediaUrl.h"
#include "runtime/device/VideoOutput.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMediaTimeRange>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace tavelin {

namespace {

constexpr int stallCheckPeriod = 500;

/// The Qt objects of one video. Making them loads the media back end.
struct Playback : Object {
    QAudioOutput sound;
    QVideoSink pictures;
    QMediaPlayer player;
    /// On real time, as the player is.
    QTimer stallCheck;
    qint64 checkedPosition = -1;
    bool pictureDue = false;
    bool announced = false;
    bool ended = false;
};

class QtVideoStream final : public VideoStream {
public:
    void play(const QString& address) override {
        close();
        playback_ = make<Playback>();
        QMediaPlayer& player = playback_->player;
        player.setAudioOutput(&playback_->sound);
        player.setVideoSink(&playback_->pictures);
        on(&player, &QMediaPlayer::durationChanged, &QtVideoStream::announce);
        on(&player, &QMediaPlayer::mediaStatusChanged, &QtVideoStream::followStatus);
        on(&player, &QMediaPlayer::positionChanged, &QtVideoStream::watchForEnd);
        on(&player, &QMediaPlayer::errorOccurred, &QtVideoStream::fail);
        on(&playback_->pictures, &QVideoSink::videoFrameChanged, &QtVideoStream::takeFrame);
        on(&playback_->stallCheck, &QTimer::timeout, &QtVideoStream::watchForStall);
        playback_->stallCheck.start(stallCheckPeriod);
        player.setSource(mediaUrl(address));
        player.play();
    }

    void pause() override {
        if (playback_)
            playback_->player.pause();
    }

    void resume() override {
        if (playback_)
            playback_->player.play();
    }

    void seek(int seconds) override {
        if (!playback_)
            return;
        playback_->pictureDue = true;
        playback_->player.setPosition(qint64(seconds) * 1000);
    }

    void close() override {
        playback_ = nullptr;
        frame_ = {};
    }

    double time() const override {
        return playback_ ? double(playback_->player.position()) / 1000 : 0;
    }

    // Qt counts no bytes. A web video has arrived as far as it is buffered or, where the back end
    // does not tell that, as far as it has played.
    double loadedFraction() const override {
        if (!playback_ || !playback_->announced)
            return NaN;
        const QMediaPlayer& player = playback_->player;
        if (player.source().isLocalFile() || player.duration() <= 0)
            return 1;
        const qint64 reached = std::max(player.bufferedTimeRange().latestTime(), player.position());
        return std::min(double(reached) / double(player.duration()), 1.0);
    }

    QImage frame() const override { return frame_; }

private:
    // Queued, so that a listener may close the stream while Qt is not inside the player.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (QtVideoStream::*method)()) {
        const auto call = [self = Weak<QtVideoStream>(this), playback = Weak<Playback>(playback_),
                           method] {
            const Ref<QtVideoStream> stream = self.lock();
            const Ref<Playback> held = playback.lock();
            if (stream && stream->playback_ == held && held)
                EventLoop::turn([&] { (stream.get()->*method)(); });
        };
        QObject::connect(sender, signal, sender, call, Qt::QueuedConnection);
    }

    void announce() {
        const QMediaPlayer& player = playback_->player;
        const bool loading = player.mediaStatus() == QMediaPlayer::LoadingMedia;
        if (loading || player.duration() <= 0 || std::exchange(playback_->announced, true))
            return;
        if (client)
            client->onMetaData(QVariantMap{{"duration", double(player.duration()) / 1000}});
    }

    void followStatus() {
        const QMediaPlayer::MediaStatus status = playback_->player.mediaStatus();
        if (status == QMediaPlayer::InvalidMedia)
            fail();
        else if (status == QMediaPlayer::EndOfMedia)
            watchForEnd();
        else
            announce();
    }

    // After a seek Qt now and then plays to the end without ever saying so.
    void watchForEnd() {
        const QMediaPlayer& player = playback_->player;
        const bool ranOut = player.playbackState() == QMediaPlayer::PlayingState &&
                            player.duration() > 0 && player.position() >= player.duration();
        const bool ended = ranOut || player.mediaStatus() == QMediaPlayer::EndOfMedia;
        if (!std::exchange(playback_->ended, ended) && ended && client)
            client->onPlayStatus(QVariantMap{{"code", VideoStreamClient::playbackComplete}});
    }

    // On a busy machine a resumed player can stand still while it claims to play, and a paused one
    // can lose the picture that it was sent to. Another seek mends both.
    void watchForStall() {
        QMediaPlayer& player = playback_->player;
        const bool playing =
            playback_->announced && player.playbackState() == QMediaPlayer::PlayingState;
        const qint64 position = playing || playback_->pictureDue ? player.position() : -1;
        if (std::exchange(playback_->checkedPosition, position) != position || position < 0)
            return;
        playback_->pictureDue = false;
        player.setPosition(position + 1);
    }

    void fail() {
        Log::debug("The video failed: " + playback_->player.errorString());
        close();
        dispatchEvent(Event(FAILED));
    }

    void takeFrame() {
        // The player blanks its sink at the end; the last picture stays instead.
        const QVideoFrame frame = playback_->pictures.videoFrame();
        if (!frame.isValid())
            return;
        playback_->pictureDue = false;
        frame_ = frame.toImage();
        dispatchEvent(Event(NEW_FRAME));
    }

    Ref<Playback> playback_;
    QImage frame_;
};

class QtVideoOutput final : public VideoOutput {
    Ref<VideoStream> createStream() override { return make<QtVideoStream>(); }
};

} // namespace

std::unique_ptr<VideoOutput> VideoOutput::createDefault() {
    return std::make_unique<QtVideoOutput>();
}

} // namespace tavelin
