/*
 * Plays the pages' music on two sound slots that take turns: a new piece is loaded into the idle
 * slot while the old one is paused, so the two can overlap. The shared Music record remembers
 * which slot is current, the address playing and its volume. The user's wish for music lives in a
 * separate store that startMusic and pauseMusic write. setUp must run first, since it sets up the
 * player and gives that wish its first value.
 */
#include "shell/services/ContentSoundManager.h"

#include "content/pages/Contents.h"
#include "media/sound/SoundPlayer.h"
#include "runtime/core/Services.h"
#include "runtime/io/KeyValueStore.h"

#include <cmath>

namespace tavelin {

namespace {

struct Music {
    QString lastPlayingMusic;
    double lastMusicVolume = 1;
    quint32 currentSoundId = Contents::id_music;
    quint32 otherSoundId = Contents::id_music2;
};

Music& music() {
    return service<Music>();
}

KeyValueStore& store() {
    return KeyValueStore::named("lastMusicState");
}

bool isWanted() {
    return store().value("state").toBool();
}

void setWanted(bool wanted) {
    store().setValue("state", wanted);
    store().flush();
}

} // namespace

void ContentSoundManager::setUp(const Ref<Stage>& myStage, bool PlaySounOnBackGroundTo) {
    SoundPlayer::setUp(myStage, {.dicativeAllOnBackGround = !PlaySounOnBackGroundTo,
                                 .handleBackBTNOnAndroid = false});
    // Only the first run ever writes this default; a stored false from pauseMusic survives later
    // starts.
    if (!store().contains("state"))
        setWanted(true);
    changeMainMusic();
    if (isWanted())
        SoundPlayer::play(music().currentSoundId);
}

void ContentSoundManager::changeMainMusic(QString musicURL, double volume) {
    Music& state = music();
    const bool isFirst = state.lastPlayingMusic.isEmpty();
    if (isFirst && musicURL.isEmpty()) {
        const PageData home = Contents::homePage();
        musicURL = home.musicURL;
        volume = home.musicVolume;
    }
    // Kept even when the piece stays the same, because killOtherSounds restores this volume.
    state.lastMusicVolume = volume;
    if (musicURL.isEmpty() || musicURL == state.lastPlayingMusic)
        return SoundPlayer::volumeContril(state.currentSoundId, volume);

    // Read before the pause below, which would change the answer. The first piece follows the
    // stored wish, as nothing has played yet; a later one starts only if music was already on, so
    // paused music stays paused.
    const bool plays = MusicIsPlaying() || (isFirst && isWanted());
    SoundPlayer::pause(state.currentSoundId);
    // The slots alternate: the first piece goes to id_music2, the second to id_music, the third to
    // id_music2 again.
    std::swap(state.currentSoundId, state.otherSoundId);
    state.lastPlayingMusic = musicURL;
    SoundPlayer::addSound(musicURL, state.currentSoundId, {.Loop = true, .maxVolume = volume});
    if (plays)
        SoundPlayer::play(state.currentSoundId);
}

bool ContentSoundManager::MusicIsPlaying() {
    return !SoundPlayer::getStatuse_pause(music().currentSoundId) ||
           !SoundPlayer::getStatuse_pause(music().otherSoundId);
}

void ContentSoundManager::startMusic(double soundPlayingFrom) {
    PlayOptions options;
    if (!std::isnan(soundPlayingFrom))
        options = {.withOutFadeIn = true, .resetPosition = true, .newPosition = soundPlayingFrom};
    SoundPlayer::play(music().currentSoundId, options);
    setWanted(true);
}

void ContentSoundManager::pauseMusic() {
    SoundPlayer::pause(music().currentSoundId);
    setWanted(false);
}

void ContentSoundManager::muteMusic() {
    SoundPlayer::volumeContril(music().currentSoundId, 0);
}

void ContentSoundManager::unMuteMusit() {
    SoundPlayer::volumeContril(music().currentSoundId, 1);
}

void ContentSoundManager::killOtherSounds() {
    // Both values have to be taken before pauseAll, which stops the music too. If nothing was
    // playing, nothing restarts and the stored wish is left alone.
    const bool wasPlaying = MusicIsPlaying();
    const double position = SoundPlayer::getPlayedPrecent(music().currentSoundId);
    SoundPlayer::pauseAll();
    SoundPlayer::volumeContril(music().currentSoundId, music().lastMusicVolume);
    if (wasPlaying)
        startMusic(position);
}

} // namespace tavelin
