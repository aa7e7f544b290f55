#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tavelin {

/// One playback of a sound. It goes on to its end even when nobody holds it.
class SoundChannel : public Object {
public:
    /// In milliseconds from the start of the sound.
    virtual double position() const = 0;
    virtual void setVolume(double volume) = 0;
    /// Ends the playback for good, without an end notice.
    virtual void stop() = 0;
};

/// A sound that is loading or loaded.
class Sound : public Object {
public:
    static constexpr int extractionRate = 44100;

    /// In milliseconds; 0 until loading has completed.
    virtual double length() const = 0;
    virtual double loadedFraction() const = 0;
    /// May be called while the sound is still loading. Empty when it cannot be played.
    virtual Ref<SoundChannel> play(double position, double volume, Callback<> onEnd) = 0;
    /// Up to `frames` stereo pairs of 32-bit floats from the start, at `extractionRate`. Blocks
    /// while it decodes.
    virtual QByteArray extract(qint64 frames) const = 0;
};

/// The device's loudspeaker: `service<SoundOutput>()`. No device is touched before the first load.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// `address` is a web address or a file, relative ones in the application folder. One of the
    /// call-backs follows in a later turn, unless the sound has been dropped by then.
    virtual Ref<Sound> load(const QString& address, Callback<> onLoaded,
                            Callback<const QString&> onError) = 0;
    /// Scales every playback, present and future.
    virtual void setVolume(double volume) = 0;

    static std::unique_ptr<SoundOutput> createDefault();
};

} // namespace tavelin
