/*
 * Plays sounds with QMediaPlayer and extracts their samples with QAudioDecoder. Loading makes a
 * sound with a probe player that never plays: it only finds out whether the address works and how
 * long the sound is. Each play makes a channel with a player of its own, so one sound can overlap
 * itself, and the shared Mixer holds the channel until it stops. The mixer also carries the
 * overall volume, which channels multiply into their own. Player status arrives queued, so load
 * and play return before their callbacks run.
 */
#include "runtime/core/EventLoop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/MediaUrl.h"
#include "runtime/device/SoundOutput.h"

#include <QAudioDecoder>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>

namespace tavelin {

namespace {

/// Runs on a thread of its own: waiting for the decoder must not run the application's events.
QByteArray decode(const QUrl& url, qint64 frames) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(2);
    format.setSampleRate(Sound::extractionRate);
    // Two channels of four-byte floats make 8 bytes a frame, so 4096 frames want 32768 bytes.
    const qint64 wanted = frames * format.bytesPerFrame();

    QByteArray samples;
    QEventLoop loop;
    QTimer stalled;
    QAudioDecoder decoder;
    QObject::connect(&stalled, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(
        &decoder, &QAudioDecoder::bufferReady, &loop,
        [&] {
            const QAudioBuffer buffer = decoder.read();
            samples.append(buffer.constData<char>(), buffer.byteCount());
            // Restarts the five seconds, so the limit is on the wait for the next buffer and not
            // on the whole decoding.
            stalled.start();
            if (samples.size() >= wanted)
                loop.quit();
        },
        Qt::QueuedConnection);
    stalled.start(5000);
    decoder.setAudioFormat(format);
    decoder.setSource(url);
    decoder.start();
    loop.exec();
    // Cuts the surplus of the last buffer; a sound that ends early or stalls gives fewer bytes.
    return samples.left(wanted);
}

/// Sounds and playbacks hear their player through the event queue, so that a listener may drop them
/// while Qt is not inside the player.
template <class Handler>
void onStatus(QMediaPlayer& player, Handler handler) {
    QObject::connect(
        &player, &QMediaPlayer::mediaStatusChanged, &player,
        [handler](QMediaPlayer::MediaStatus status) { EventLoop::turn([&] { handler(status); }); },
        Qt::QueuedConnection);
}

class QtChannel;

struct Mixer {
    double volume = 1;
    // These references keep a channel playing even when the caller drops its own.
    std::vector<Ref<QtChannel>> playing;
};

class QtChannel final : public SoundChannel {
public:
    QtChannel(const QUrl& url, double position, Callback<> onEnd)
        : position_(position), onEnd_(std::move(onEnd)) {
        player_.setAudioOutput(&output_);
        onStatus(player_, [this](QMediaPlayer::MediaStatus status) { follow(status); });
        player_.setSource(url);
    }

    double position() const override {
        // Before playing this is the starting point asked for, and afterwards the place where it
        // stopped.
        return state_ == State::Playing ? double(player_.position()) : position_;
    }

    void setVolume(double volume) override {
        volume_ = volume;
        applyVolume();
    }
    // A channel at 0.5 under a mixer at 0.8 plays at 0.4.
    void applyVolume() { output_.setVolume(float(volume_ * service<Mixer>().volume)); }

    void stop() override {
        // Read before the state changes, as position() asks the player only while Playing.
        position_ = position();
        state_ = State::Over;
        player_.stop();
        // The erase below may drop the last reference, and follow still calls onEnd_ after stop
        // returns.
        EventLoop::keepUntilTurnEnds(this);
        std::erase(service<Mixer>().playing, this);
    }

private:
    enum class State { Loading, Playing, Over };

    void follow(QMediaPlayer::MediaStatus status) {
        if (state_ == State::Over)
            return;
        // A player takes a position only once it knows its media.
        const bool ready = state_ == State::Loading && status == QMediaPlayer::LoadedMedia;
        // Starting at 5000 ms in a sound of 3000 ms ends at once, with onEnd_ but without playing.
        // A duration of 0 decides nothing, so the sound is played.
        const bool nothingLeft =
            ready && player_.duration() > 0 && position_ >= double(player_.duration());
        if (status == QMediaPlayer::EndOfMedia || nothingLeft) {
            stop();
            onEnd_();
        } else if (status == QMediaPlayer::InvalidMedia) {
            // Unlike a sound that reached its end, a failed one does not call onEnd_; nor does a
            // stop from outside.
            stop();
        } else if (ready) {
            state_ = State::Playing;
            player_.setPosition(toInt32(position_));
            player_.play();
        }
    }

    State state_ = State::Loading;
    double position_;
    double volume_ = 0;
    Callback<> onEnd_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

class QtSound final : public Sound {
public:
    QtSound(const QUrl& url, Callback<> onLoaded, Callback<const QString&> onError)
        : onLoaded_(std::move(onLoaded)), onError_(std::move(onError)) {
        onStatus(probe_, [this](QMediaPlayer::MediaStatus status) { follow(status); });
        // A player without an output calls a good sound invalid.
        probe_.setAudioOutput(&unheard_);
        probe_.setSource(url);
    }

    double length() const override { return length_; }
    // Qt streams a sound as it plays, and tells nothing finer than that it is ready.
    double loadedFraction() const override { return length_ > 0 ? 1 : 0; }

    Ref<SoundChannel> play(double position, double volume, Callback<> onEnd) override {
        // Asked of the player directly, so the result can be null before onError has run.
        if (probe_.mediaStatus() == QMediaPlayer::InvalidMedia)
            return nullptr;
        const auto channel = make<QtChannel>(probe_.source(), position, std::move(onEnd));
        channel->setVolume(volume);
        service<Mixer>().playing.push_back(channel);
        return channel;
    }

    QByteArray extract(qint64 frames) const override {
        QByteArray samples;
        // The lambda may hold samples and frames by reference because wait blocks until it is
        // done. The caller is blocked for as long.
        const std::unique_ptr<QThread> thread(
            QThread::create([&, url = probe_.source()] { samples = decode(url, frames); }));
        thread->start();
        thread->wait();
        return samples;
    }

private:
    void follow(QMediaPlayer::MediaStatus status) {
        // The callback may drop the last reference to this sound.
        EventLoop::keepUntilTurnEnds(this);
        if (status == QMediaPlayer::LoadedMedia) {
            length_ = double(probe_.duration());
            // Emptied before the call, so the listener hears of it once even if the status comes
            // again.
            std::exchange(onLoaded_, {})();
        } else if (status == QMediaPlayer::InvalidMedia) {
            std::exchange(onError_, {})(probe_.source().toString() + ": " + probe_.errorString());
        }
    }

    double length_ = 0;
    Callback<> onLoaded_;
    Callback<const QString&> onError_;
    QAudioOutput unheard_;
    QMediaPlayer probe_;
};

class QtSoundOutput final : public SoundOutput {
    Ref<Sound> load(const QString& address, Callback<> onLoaded,
                    Callback<const QString&> onError) override {
        return make<QtSound>(mediaUrl(address), std::move(onLoaded), std::move(onError));
    }

    void setVolume(double volume) override {
        service<Mixer>().volume = volume;
        // Channels already playing must be told; later ones read the mixer in their own setVolume.
        for (const Ref<QtChannel>& channel : service<Mixer>().playing)
            channel->applyVolume();
    }
};

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::createDefault() {
    return std::make_unique<QtSoundOutput>();
}

} // namespace tavelin
