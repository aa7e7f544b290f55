/*
 * Checks SoundPlayer against a fake output that keeps a list of the playbacks started, so a test
 * can compare what the player reports with what would be heard. The player is set up on the stage
 * and reached through static calls by sound number; its events are gathered as words and read in
 * order. Fades move in steps over time, so volumes and events are looked at after advance.
 */
#include "media/sound/SoundPlayer.h"

#include "runtime/host/Application.h"
#include "support/FakeSoundOutput.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

using Notice = SoundPlayerEvent;

class SoundPlayerTest : public StageTest {
protected:
    SoundPlayerTest() {
        // The option is needed by the background test, where leaving the application has to
        // silence its sounds.
        SoundPlayer::setUp(stage(), {.dicativeAllOnBackGround = true});
        for (const EventType type : {Notice::PAUSED, Notice::STOPED, Notice::PLAYED, Notice::LOADED,
                                     Notice::WORD_COMPLETED})
            SoundPlayer::eventsDispatch().addEventListener(
                type, this, [this, type] { events_ += type.toString(); });
    }

    /// Plays sound 1 at full volume.
    void start(const AddSoundOptions& options = {}) {
        SoundPlayer::addSound("a.mp3", 1, options);
        advance(0);
        SoundPlayer::play(1, {.withOutFadeIn = true});
        // Throws away the events of the start itself, so that a test sees just what follows.
        events();
    }
    // Reading empties the list, so each check covers the time since the last one.
    QString events() { return std::exchange(events_, {}).join(' '); }
    // The newest playback. Resuming starts another one, so this can mean a different playback
    // after a call to play.
    FakeSoundOutput::Playback& playback() { return *output.playbacks.back(); }

    FakeSoundOutput& output = FakeSoundOutput::install();

private:
    QStringList events_;
};

TEST_F(SoundPlayerTest, FadesInAndOutAndResumesWhereTheFadeEnded) {
    SoundPlayer::addSound(" music\\a.mp3 ", 1, {.maxVolume = 0.5});
    EXPECT_EQ(SoundPlayer::getMusicTarget(1), "music/a.mp3");
    SoundPlayer::play(1);
    advance(300);
    EXPECT_EQ(events(), "soundPlayed soundPlayed LOADED");
    // The volume climbs by 0.1 in 100 ms, which makes 0.3 after 300 ms, and stops at the maxVolume
    // of 0.5. The fade out goes down at the same pace, from 0.5 to 0.2.
    EXPECT_NEAR(playback().volume, 0.3, 1e-9);
    advance(700);
    EXPECT_EQ(playback().volume, 0.5);

    SoundPlayer::pause(1);
    advance(300);
    EXPECT_NEAR(playback().volume, 0.2, 1e-9);
    advance(1000);
    // The pause is announced at once, the stop when the fade has reached silence.
    EXPECT_EQ(events(), "soundPasued soundStoped");
    // Has to be read before play, as playback() is another one afterwards.
    const double stoppedAt = playback().position();
    SoundPlayer::play(1);
    advance(100);
    EXPECT_EQ(output.playbacks.size(), 2U);
    EXPECT_EQ(playback().position(), stoppedAt);

    // A volume above 1 is held at 1.
    SoundPlayer::volumeContril(1, 1.5);
    advance(2000);
    EXPECT_EQ(playback().volume, 1);
}

TEST_F(SoundPlayerTest, LoopsUnlessPausedAndStopsAtAnEndPoint) {
    start({.Loop = true});
    // This is shortly before the end of a lap, so the sound runs out while the fade of about one
    // second is under way. Being paused, it must then stay at its end and not loop.
    advance(19'800);
    EXPECT_EQ(events(), "soundPlayed");
    SoundPlayer::pause(1);
    advance(1000);
    EXPECT_EQ(events(), "soundPasued soundStoped");
    EXPECT_EQ(SoundPlayer::getPlayedPrecent(1), 1);

    SoundPlayer::play(
        1,
        {.withOutFadeIn = true, .resetPosition = true, .newPosition = 0.4, .endAtPosition = 0.5});
    advance(3000);
    // At an end point the stop comes before the pause, the other way round than after a call to
    // pause, and WORD_COMPLETED closes the series.
    EXPECT_EQ(events(), "soundPlayed soundPlayed soundStoped soundPasued WORD_COMPLETED");
    EXPECT_EQ(SoundPlayer::getPlayedPrecent(1), 0.5);
}

TEST_F(SoundPlayerTest, StepsStayInsideTheSoundAndAPlaybackLeftRunningIsNotFollowed) {
    start();
    SoundPlayer::stepForward(1, 4000);
    EXPECT_EQ(playback().position(), 4000);
    SoundPlayer::stepBackward(1);
    EXPECT_EQ(playback().position(), 0);

    advance(9000);
    SoundPlayer::play(
        1, {.withOutFadeIn = true, .resetPosition = true, .doNotStopLastPlayedSound = true});
    // The second last playback is the one that play was told to leave running. From here on,
    // nothing it does may show up in the events.
    EXPECT_TRUE(output.playbacks.end()[-2]->isPlaying());
    events();
    advance(2000);
    EXPECT_EQ(events(), "");
    SoundPlayer::stepForward(1);
    EXPECT_EQ(SoundPlayer::getPlayedPrecent(1), 1);
}

TEST_F(SoundPlayerTest, TheBackgroundHoldsASoundWithoutPausingIt) {
    start();
    SoundPlayer::addSound("b.mp3", 2, {.silentONBackGorund = false});
    SoundPlayer::play(2, {.withOutFadeIn = true});
    service<Application>().setActive(false);
    advance(2000);
    EXPECT_EQ(output.volume, 0);
    // Held by the background is not the same as paused: the sound is silent, yet its pause status
    // stays false, which lets it come back by itself.
    EXPECT_FALSE(output.playbacks[0]->isPlaying() || SoundPlayer::getStatuse_pause(1));
    EXPECT_TRUE(output.playbacks[1]->isPlaying());

    service<Application>().setActive(true);
    advance(100);
    EXPECT_EQ(output.volume, 1);
    // The newest playback was b.mp3 before, so finding a.mp3 here shows that sound 1 was started
    // again.
    EXPECT_EQ(playback().address, "a.mp3");

    SoundPlayer::deactiveAll();
    service<Application>().setActive(false);
    service<Application>().setActive(true);
    // After deactiveAll, coming back to the front does not restore the volume.
    EXPECT_EQ(output.volume, 0);
}

TEST_F(SoundPlayerTest, SoundsCanBeReplacedOrRemovedEvenFromTheirOwnEvents) {
    start();
    // Using a number again ends the sound that was playing under it, with its stop and pause
    // events.
    SoundPlayer::addSound("missing.mp3", 1);
    EXPECT_EQ(events(), "soundStoped soundPasued");
    SoundPlayer::stepForward(1);
    advance(500);
    EXPECT_EQ(SoundPlayer::getPlayedPrecent(1), 0);
    EXPECT_TRUE(log().contains("Sound error : "));

    start({.callerID = 7});
    stage()->addEventListener(Notice::STOPED, this, [](Notice& event) {
        EXPECT_EQ(event.CallerID, 7);
        // Removes the sound while the player is still sending its event, so the player must not
        // rely on the sound being there afterwards. An unknown number then gives the volume -1 and
        // counts as paused.
        SoundPlayer::removeSound(event.SoundID);
    });
    SoundPlayer::pause(1);
    advance(2000);
    EXPECT_EQ(SoundPlayer::getVolume(1), -1);
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(1));
}

TEST_F(SoundPlayerTest, TheBackKeyQuitsUnlessThatIsPrevented) {
    driver().key(Qt::Key_Back);
    EXPECT_FALSE(view().isVisible());
    view().show();
    SoundPlayer::preventExitHandler();
    driver().key(Qt::Key_Back);
    EXPECT_TRUE(view().isVisible());
}

} // namespace

} // namespace tavelin
