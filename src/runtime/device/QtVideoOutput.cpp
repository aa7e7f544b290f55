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
#include <optional>

namespace tavelin {

namespace {

constexpr int stallCheckPeriod = 500;
constexpr int longestStallCheckPeriod = 16'000;
/// How far from the place that it was sent to a paused player may stand, in milliseconds.
constexpr qint64 seekTolerance = 100;

/// The Qt objects of one video. Making them loads the media back end.
struct Playback : Object {
    QAudioOutput sound;
    QVideoSink pictures;
    QMediaPlayer player;
    /// On real time, as the player is.
    QTimer stallCheck;
    qint64 checkedPosition = -1;
    /// What the player was last told; a late notice of the end can stop it all the same.
    bool paused = false;
    /// Where the last seek went, until the video plays on from there.
    std::optional<qint64> sought;
    /// The sink's picture from before that seek, until a new one has come.
    std::optional<QVideoFrame> stalePicture;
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
        if (!playback_)
            return;
        playback_->paused = true;
        playback_->player.pause();
        if (frame_.isNull() && !playback_->sought)
            moveTo(playback_->player.position());
    }

    void resume() override {
        if (!playback_)
            return;
        leaveStoppedState();
        playback_->paused = playback_->ended = false;
        playback_->sought.reset();
        playback_->stallCheck.start(stallCheckPeriod);
        playback_->player.play();
    }

    void seek(int seconds) override {
        if (!playback_)
            return;
        playback_->stallCheck.start(stallCheckPeriod);
        moveTo(qint64(seconds) * 1000);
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

    // A stopped player shows no pictures, and on leaving that state it undoes a seek under way.
    void leaveStoppedState() {
        if (playback_->announced && playback_->player.playbackState() == QMediaPlayer::StoppedState)
            playback_->player.pause();
    }

    void moveTo(qint64 position) {
        leaveStoppedState();
        QMediaPlayer& player = playback_->player;
        playback_->sought = position;
        playback_->stalePicture = playback_->pictures.videoFrame();
        // Qt ignores a seek to where it believes it is.
        player.setPosition(player.position() == position ? position + 1 : position);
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
        const bool ended =
            !playback_->paused && (ranOut || player.mediaStatus() == QMediaPlayer::EndOfMedia);
        if (!std::exchange(playback_->ended, ended) && ended && client)
            client->onPlayStatus(QVariantMap{{"code", VideoStreamClient::playbackComplete}});
    }

    // On a busy machine a resumed player can stand still while it claims to play, and a paused one
    // can miss the place that it was sent to, or lose its picture. Another seek mends these. Each
    // gets twice the time of the last, as the cause may also be a slow download.
    void watchForStall() {
        Playback& playback = *playback_;
        const qint64 position = playback.player.position();
        const qint64 moved = position - std::exchange(playback.checkedPosition, position);
        const bool playing = playback.player.playbackState() == QMediaPlayer::PlayingState;
        const int period = playback.stallCheck.interval();
        if (playing && std::abs(moved) > 1) {
            playback.stallCheck.start(stallCheckPeriod);
        } else if (playback.announced && period < longestStallCheckPeriod &&
                   (playing || missedSeek(position))) {
            playback.stallCheck.start(2 * period);
            moveTo(playback.sought.value_or(position));
        }
    }

    bool missedSeek(qint64 position) const {
        const std::optional<qint64> sought = playback_->sought;
        return playback_->paused && sought &&
               (playback_->stalePicture || std::abs(position - *sought) > seekTolerance);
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
        if (frame != playback_->stalePicture) {
            playback_->stalePicture.reset();
            if (!playback_->paused)
                playback_->sought.reset();
        }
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
