#pragma once

#include "content/pages/SoundSlots.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Ref.h"

namespace tavelin {

class Stage;

/// The pages' looping music. Whether the user wants it is remembered from run to run.
class ContentSoundManager : public SoundSlots {
public:
    /// Sets the sound player up and starts the home page's music, if it has any.
    static void setUp(const Ref<Stage>& myStage, bool PlaySounOnBackGroundTo);
    /// Fades over to another piece. For the piece that is on, or none, only the volume changes.
    static void changeMainMusic(QString musicURL = {}, double volume = 1);

    static bool MusicIsPlaying();
    /// From that fraction of its length and without a fade, when one is given.
    static void startMusic(double soundPlayingFrom = NaN);
    static void pauseMusic();
    static void muteMusic();
    static void unMuteMusit();
    /// Stops every sound of the application but the music.
    static void killOtherSounds();
};

} // namespace tavelin
