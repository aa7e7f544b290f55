/*
 * Checks which music sounds on each page, at what volume, and what survives a restart. The fixture
 * writes music entries into the run's own data.xml, and heard() reads the result from the
 * playbacks that the fake output records.
 */
#include "media/sound/SoundPlayer.h"
#include "shell/ShellTest.h"
#include "shell/services/ContentSoundManager.h"
#include "support/FakeSoundOutput.h"

namespace tavelin {
namespace {

struct MusicTest : ShellTest {
    MusicTest() {
        switches.autoChangeMusics = true;
        // The search text must match data.xml exactly, since a replacement that finds nothing
        // leaves the file unchanged without an error.
        folder.replace("Data/data.xml", "id=\"home\">", "id='home'><music>calm.mp3</music>");
        folder.replace("Data/data.xml", "id=\"a\">", "id='a'><music v='0.5'>calm.mp3</music>");
        folder.replace("Data/data.xml", "id=\"b\">", "id='b'><music>brisk.mp3</music>");
    }

    void startWithSound() {
        // The fake must be in place before the shell starts. Each run installs a new one, so the
        // pointer is renewed here.
        output = &FakeSoundOutput::install();
        start();
    }
    /// What is heard once the fades are over, with its volume in tenths.
    QString heard() {
        advance(1500);
        QStringList sounds;
        for (const auto& playback : output->playbacks) {
            // The list also keeps playbacks that have stopped, so these are passed over. A volume
            // of 0.5 is written as 5.
            if (playback->isPlaying())
                sounds << playback->address + ' ' + QString::number(qRound(playback->volume * 10));
        }
        return sounds.join(", ");
    }

    FakeSoundOutput* output = nullptr;
};

TEST_F(MusicTest, TheMusicFollowsThePages) {
    startWithSound();
    EXPECT_EQ(heard(), "calm.mp3 10");
    request("a");
    EXPECT_EQ(heard(), "calm.mp3 5");
    request("c");
    EXPECT_EQ(heard(), "calm.mp3 10");
    // Still one playback after three pages: the same music goes on and only its volume changes.
    EXPECT_EQ(output->playbacks.size(), 1);
    request("b");
    EXPECT_EQ(heard(), "brisk.mp3 10");

    SoundPlayer::addSound("bell.mp3", ContentSoundManager::EffectsID);
    SoundPlayer::play(ContentSoundManager::EffectsID);
    EXPECT_EQ(heard(), "brisk.mp3 10, bell.mp3 10");
    ContentSoundManager::killOtherSounds();
    EXPECT_EQ(heard(), "brisk.mp3 10");
    // Three calls of heard() since page b opened make about 4500 ms. Music begun again from zero
    // would stand near 1500.
    EXPECT_GT(output->playbacks.back()->position(), 4000) << "it goes on from where it was";
}

TEST_F(MusicTest, MusicThatWasSwitchedOffStaysOff) {
    startWithSound();
    ContentSoundManager::pauseMusic();
    restart(Ending::Crash);
    startWithSound();
    request("b");
    EXPECT_EQ(heard(), "");
    ContentSoundManager::startMusic();
    EXPECT_EQ(heard(), "brisk.mp3 10");
}

} // namespace
} // namespace tavelin
