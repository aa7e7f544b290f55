#pragma once

#include "media/sound/SoundPlayerEvent.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/device/SoundOutput.h"

#include <limits>

namespace tavelin {

class Stage;

class SoundEventDispatcher final : public EventDispatcher {};

struct SoundPlayerOptions {
    /// Mute all sound while the application is in the background.
    bool dicativeAllOnBackGround = false;
    /// The back key quits the application, unless `preventExitHandler` is called.
    bool handleBackBTNOnAndroid = true;
};

struct AddSoundOptions {
    bool Loop = false;
    double maxVolume = 1;
    /// Comes back in the sound's events.
    double callerID = std::numeric_limits<double>::infinity();
    bool silentONBackGorund = true;
};

struct PlayOptions {
    bool withOutFadeIn = false;
    /// Play from `newPosition`, a fraction of the length.
    bool resetPosition = false;
    double newPosition = 0;
    /// With `resetPosition`: the running playback goes on to its end beside the new one.
    bool doNotStopLastPlayedSound = false;
    /// The fraction at which to pause; 0 for none.
    double endAtPosition = 0;
};

/// A table of sounds under numbers of the caller's choice. Callers state wishes; one shared tick
/// fades, starts and stops. A number that is not in the table makes an operation do nothing.
class SoundPlayer {
public:
    static constexpr qint64 timSpeed = 100;

    struct Settings {
        /// The volume step of one tick.
        double volSpeed = 0.1;
    };
    static Settings& settings();
    static SoundEventDispatcher& eventsDispatch();

    /// Only the first call counts.
    static void setUp(const Ref<Stage>& MyStage, const SoundPlayerOptions& options = {});
    static void preventExitHandler();
    /// Mutes all output until `activateAll`, whatever the application does meanwhile.
    static void deactiveAll();
    static void activateAll();

    /// Replaces a sound of that number. The new one is paused, and starts loading.
    static void addSound(const QString& TargetURL, quint32 ID, const AddSoundOptions& options = {});
    static void removeSound(quint32 soundID);
    static void play(quint32 soundID, const PlayOptions& options = {});
    static void pause(quint32 soundID, bool withOutFadeOut = false);
    /// Pauses every sound, without a fade.
    static void pauseAll();
    /// Sets the volume to fade to, held within 0 and 1.
    static void volumeContril(quint32 soundID, double newVolume);
    static void stepForward(quint32 soundId, quint32 howMuchMiliseconds = 10'000);
    static void stepBackward(quint32 soundId, quint32 howMuchMiliseconds = 10'000);

    /// The volume faded to; -1 for an unknown number.
    static double getVolume(quint32 soundID);
    /// True for an unknown number.
    static bool getStatuse_pause(quint32 ID);
    /// A fraction of the length.
    static double getPlayedPrecent(quint32 soundID);
    /// The length in milliseconds; 0 until the sound is loaded.
    static double getMusicTime(quint32 soundID);
    static double getLoadedSoundPrecent(quint32 soundID);
    static Ref<SoundChannel> getSoundChannle(quint32 soundID);
    static QString getMusicTarget(quint32 soundID);
    /// The whole sound as `Sound::extract` gives it. Raises a RuntimeError for an unknown number.
    static void getExtractedData(quint32 ID, QByteArray& extractedBytes);
};

} // namespace tavelin
