/*
 * Tests NativeMediaPlayer against fakes of the platform's player view, the screen, the wake lock
 * and HTTP. Given several addresses, playVideo first measures the speed over ScriptedHttp, and the
 * result decides which address the view loads; later measurements may switch it. Other tests
 * follow the view's place on the screen and the change to full screen. A call of playVideo brings
 * a new view, so shown() is asked afresh instead of being kept.
 */
#include "media/video/NativeMediaPlayer.h"

#include "media/video/PlayerViewport.h"
#include "runtime/core/Errors.h"
#include "runtime/host/Application.h"
#include "support/DeviceDoubles.h"
#include "support/ScriptedHttp.h"
#include "support/StageTest.h"
#include "support/VideoDoubles.h"

namespace tavelin {

namespace {

using enum Orientation;

// Addresses are separated by | and run from the best quality to the poorest.
const QString threeQualities = "http://best|http://fair|http://poor";

class NativeMediaPlayerTest : public StageTest {
protected:
    // setUp and a place on the stage come before playVideo, which throws when a player has
    // neither.
    void open(const QString& address, DeviceProfile device = DeviceProfile::AndroidPhone) {
        options().device = device;
        options().size = {2048, 1600};
        NativeMediaPlayer::setUp();
        player = stage()->addChild(make<NativeMediaPlayer>(100, 50));
        player->playVideo(address);
    }

    // Plays a measurement of three seconds at an even speed. The byte counts are totals, not
    // steps: 200 kilobits a second gives 25000, 50000 and 75000.
    void measureAt(qint64 kilobitsPerSecond) {
        http.last().open();
        for (const int second : {1, 2, 3}) {
            http.last().progress(second * kilobitsPerSecond * 125, 0);
            advance(1000);
        }
    }

    void hold(Orientation orientation) {
        screen.held = orientation;
        advance(1500);
    }

    FakePlayerView& shown() { return *extension->view; }

    ScriptedHttp& http = ScriptedHttp::install();
    FakeScreenOrientation& screen = FakeScreenOrientation::install();
    FakeWakeLock& wakeLock = FakeWakeLock::install();
    Ref<FakeMediaPlayer> extension = installExtension<FakeMediaPlayer>();
    Ref<NativeMediaPlayer> player;
};

TEST(PlayerViewportTest, TheStageIsFittedAndCentredOnTheScreen) {
    PlayerViewport viewport;
    viewport.setStageSize({400, 300});
    // The scale is the smaller of 800 / 400 and 900 / 300, so 2. The stage is then 600 high,
    // leaving 150 above it, and y becomes 20 * 2 + 150 = 190.
    EXPECT_EQ(viewport.map({10, 20, 100, 50}, {800, 900}), QRect(20, 190, 200, 100));
    // Here the height limits the scale to 1.5. The side margin is (901 - 600) / 2 = 150.5, so x is
    // 165.5 and rounds to 166.
    EXPECT_EQ(viewport.map({10, 20, 100, 50}, {901, 450}), QRect(166, 30, 150, 75));
}

TEST_F(NativeMediaPlayerTest, TheViewFollowsTheBoxAndTheApplicationUntilItLeavesTheStage) {
    EXPECT_THROW(make<NativeMediaPlayer>(1, 1)->playVideo("http://a"), TextMessage);
    open(threeQualities);
    EXPECT_TRUE(wakeLock.held);
    // The scale is 2 again, and the 32 is the bar above a stage that is 1536 high on the 1600 of
    // the screen.
    EXPECT_EQ(shown().viewport, QRect(0, 32, 200, 100));
    player->setPosition({10, 20});
    advanceFrames(1);
    EXPECT_EQ(shown().viewport, QRect(20, 72, 200, 100));
    stage()->addChild(make<Sprite>())->graphics().fillRect({0, 0, 500, 500}, Qt::white);
    advanceFrames(1);
    EXPECT_EQ(shown().viewport, QRect(0, 0, 0, 0));

    service<Application>().setActive(false);
    EXPECT_FALSE(shown().playing);
    service<Application>().setActive(true);
    EXPECT_TRUE(shown().playing);

    stage()->removeChild(player);
    EXPECT_TRUE(shown().destroyed);
    EXPECT_FALSE(wakeLock.held);
    EXPECT_TRUE(http.last().wasCancelled());
    advance(20'000);
    EXPECT_EQ(http.count(), 1);
}

TEST_F(NativeMediaPlayerTest, EachNewViewGetsTheQualityThatTheSpeedAllows) {
    open(threeQualities);
    const std::tuple<QString, int, const char*> cases[] = {
        {threeQualities, 401, "http://best"}, {threeQualities, 400, "http://fair"},
        {threeQualities, 129, "http://fair"}, {threeQualities, 128, "http://poor"},
        {"http://a|http://b", 0, "http://b"},
    };
    for (const auto& [address, speed, chosen] : cases) {
        player->playVideo(address);
        EXPECT_TRUE(shown().loaded.isEmpty());
        measureAt(speed);
        EXPECT_EQ(shown().loaded, QStringList{chosen});
    }
}

TEST_F(NativeMediaPlayerTest, AChangeOfQualityKeepsThePlace) {
    open(threeQualities);
    measureAt(200);
    advance(9999);
    // Measurements repeat 10 seconds after the last one ended, and use the address that is
    // playing.
    EXPECT_EQ(http.count(), 1);
    advance(1);
    EXPECT_EQ(http.last().request.url, "http://fair");
    measureAt(300);
    EXPECT_EQ(shown().loaded.size(), 1);

    advance(10'000);
    shown().place = 42;
    measureAt(900);
    shown().place = 0;
    shown().dispatchEvent(Event(MediaPlayerView::READY));
    // The place is restored one second after READY, not at once.
    advance(999);
    EXPECT_EQ(shown().place, 0);
    advance(1);
    EXPECT_EQ(shown().place, 42);

    // 3 picks the third address, and 0 goes back to choosing by speed, which starts a measurement
    // of the poor one.
    player->loadVideoWithQuality(3);
    player->loadVideoWithQuality(0);
    EXPECT_EQ(http.last().request.url, "http://poor");
    measureAt(900);
    EXPECT_EQ(shown().loaded,
              (QStringList{"http://fair", "http://best", "http://poor", "http://best"}));
}

TEST_F(NativeMediaPlayerTest, WithoutMeasuringAPhoneTakesTheSecondQuality) {
    open("http://only");
    // With one address there is nothing to choose, so it loads without a measurement.
    EXPECT_EQ(shown().loaded, QStringList{"http://only"});
    NativeMediaPlayer::settings().checkBandWidth = false;
    player->playVideo(threeQualities);
    EXPECT_EQ(shown().loaded, QStringList{"http://fair"});
    player->playVideo("file:///films/a.mp4");
    EXPECT_EQ(shown().loaded, QStringList{"/films/a.mp4"});
    EXPECT_EQ(http.count(), 0);
}

TEST_F(NativeMediaPlayerTest, WithoutMeasuringATabletTakesTheBest) {
    NativeMediaPlayer::settings().checkBandWidth = false;
    open(threeQualities, DeviceProfile::AndroidTablet);
    EXPECT_EQ(shown().loaded, QStringList{"http://best"});

    // The shipped application is no portrait one, so turning means nothing to it.
    hold(TurnedLeft);
    EXPECT_FALSE(shown().fullScreen);
}

TEST_F(NativeMediaPlayerTest, FullScreenComesByTurningOrByHand) {
    provideDescriptor("<aspectRatio>portrait</aspectRatio>");
    open("http://a");
    enum Hand { None, Enters, Leaves };
    // Each step builds on the one before. The stage turns against the device, so TurnedLeft shows
    // as TurnedRight, and Unknown changes nothing. Full screen entered by hand survives holding
    // the device upright; left by hand, it does not come back until the device is turned anew.
    const std::tuple<Hand, Orientation, bool, Orientation> steps[] = {
        {None, Unknown, false, Upright},       {None, TurnedLeft, true, TurnedRight},
        {None, TurnedRight, true, TurnedLeft}, {None, Unknown, true, TurnedLeft},
        {None, UpsideDown, false, UpsideDown}, {Enters, UpsideDown, true, TurnedLeft},
        {None, Upright, true, TurnedLeft},     {Leaves, Upright, false, Upright},
        {None, TurnedLeft, true, TurnedRight}, {Leaves, TurnedLeft, false, Upright},
        {None, TurnedRight, true, TurnedLeft},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        const auto& [hand, held, fullScreen, turned] = step;
        if (hand != None)
            shown().setFullScreen(hand == Enters);
        hold(held);
        EXPECT_EQ(shown().fullScreen, fullScreen);
        EXPECT_EQ(screen.turned, turned);
    }
    player->close();
    hold(TurnedLeft);
    EXPECT_EQ(screen.turned, Upright);
}

TEST_F(NativeMediaPlayerTest, OnIOSFullScreenLeavesTheStageAlone) {
    provideDescriptor("<aspectRatio>portrait</aspectRatio>");
    open("http://a", DeviceProfile::IPhone);
    hold(TurnedLeft);
    EXPECT_TRUE(shown().fullScreen);
    EXPECT_EQ(screen.turned, Upright);
    hold(Upright);
    EXPECT_FALSE(shown().fullScreen);
}

} // namespace

} // namespace tavelin
