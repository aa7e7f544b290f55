/*
 * Plays sounds without a device, by computing positions from the runtime's clock. load() returns a
 * FakeSound at once and reports the outcome later; play() on it creates a Playback, which ends
 * through a timer or through stop(). The output keeps every Playback, so tests can see what was
 * played, at what volume and how far.
 */
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/core/Timer.h"
#include "runtime/device/SoundOutput.h"

#include <QStringList>

namespace tavelin {

/// A loudspeaker on the runtime's clock. Every sound loads in the next turn and is `soundLength`
/// long, except that an address which contains "missing" fails.
class FakeSoundOutput final : public SoundOutput {
public:
    static constexpr double soundLength = 10'000;

    struct Playback final : SoundChannel {
        Playback(QString address, double from, double volume, const Callback<>& onEnd)
            : address(std::move(address)), volume(volume), origin_(now() - from) {
            end_.startOnce(qint64(soundLength - from), {this, [this, onEnd] {
                                                            // Stops first, so that the caller's handler already
                                                            // finds the playback ended.
                                                            stop();
                                                            onEnd();
                                                        }});
        }

        double position() const override { return stoppedAt_.value_or(now()) - origin_; }
        void setVolume(double newVolume) override { volume = newVolume; }
        void stop() override {
            // Fixes the position at this moment. Stopping the timer keeps onEnd from being called
            // after a stop by hand.
            stoppedAt_ = now();
            end_.stop();
        }
        bool isPlaying() const { return !stoppedAt_; }

        QString address;
        double volume;

    private:
        static double now() { return double(service<Clock>().elapsed()); }

        double origin_;
        std::optional<double> stoppedAt_;
        Timer end_;
    };

    static FakeSoundOutput& install() {
        return provideService<SoundOutput>(std::make_unique<FakeSoundOutput>());
    }

    Ref<Sound> load(const QString& address, Callback<> onLoaded,
                    Callback<const QString&> onError) override {
        const auto sound = make<FakeSound>(*this, address);
        // Posted instead of called directly, so that the caller has the returned sound before
        // either callback runs.
        EventLoop::post({sound.get(), [sound = sound.get(), onLoaded, onError] {
                             sound->loaded = !sound->isMissing();
                             sound->loaded ? onLoaded() : onError("not found");
                         }});
        return sound;
    }
    // Recorded only; the volume of the single playbacks stays as it is.
    void setVolume(double newVolume) override { volume = newVolume; }

    double volume = 1;
    /// Every playback so far, oldest first.
    std::vector<Ref<Playback>> playbacks;

private:
    // Refers to the output that loaded it, which must still exist when play() is called.
    struct FakeSound final : Sound {
        FakeSound(FakeSoundOutput& output, QString address)
            : output(output), address(std::move(address)) {}

        bool isMissing() const { return address.contains("missing"); }
        double length() const override { return loaded ? soundLength : 0; }
        double loadedFraction() const override { return loaded; }
        QByteArray extract(qint64 frames) const override { return QByteArray(frames * 8, 0); }
        Ref<SoundChannel> play(double position, double volume, Callback<> onEnd) override {
            if (isMissing())
                return nullptr;
            // The list shares the channel with the caller, so a test can still examine it after
            // the caller has let go.
            return output.playbacks.emplace_back(make<Playback>(address, position, volume, onEnd));
        }

        FakeSoundOutput& output;
        QString address;
        bool loaded = false;
    };
};

} // namespace tavelin
