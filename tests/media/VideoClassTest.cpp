/*
 * Tests how VideoClass chooses among three players, the ordinary stream, a web view on iOS and the
 * native player, and how it controls and places the one chosen. The fake stream writes down its
 * commands, and takeCommands hands them over, so a test sees what reached the stream since it last
 * looked. A stream counts as loaded when announce gives its duration; until then play and seek do
 * not reach it.
 */
#include "media/video/VideoClass.h"

#include "foundation/display/Obj.h"
#include "media/video/VideoEvents.h"
#include "runtime/core/Errors.h"
#include "support/StageTest.h"
#include "support/VideoDoubles.h"

namespace tavelin {

namespace {

class VideoClassTest : public StageTest {
protected:
    Ref<VideoClass> place(double width, double height) {
        auto video = stage()->addChild(make<VideoClass>(width, height));
        video->addEventListener(VideoEvents::VIDEO_LOADED, this, [this] { heard += "loaded "; });
        video->addEventListener(
            VideoEvents::VIDEO_STATUS_CHANGED, this,
            [this](VideoEvents& event) { heard += event.statusPlay ? "playing " : "paused "; });
        return video;
    }

    // Installed with the members, so the fake is in place before a test creates its first video.
    Ref<FakeVideoStream> stream = FakeVideoOutput::install().stream;
    std::string heard;
};

TEST_F(VideoClassTest, TheStreamIsControlledOnlyOnceItsDurationIsKnown) {
    const auto video = place(0, 0);
    video->loadThiwVideo("a.mp4", {.autoPlay = false});
    video->play();
    video->setSeek(0.5);
    EXPECT_EQ(stream->takeCommands(), "close, play a.mp4");
    EXPECT_EQ(video->seek(), 0);

    stream->announce(10);
    EXPECT_EQ(heard, "paused paused loaded paused ");
    for (const double fraction : {0.75, -1.0, 7.0, NaN})
        video->setSeek(fraction);
    video->play();
    // Seeking goes in whole seconds within the duration: 0.75 of 10 is 7.5 and becomes 7, -1
    // becomes 0, 7 becomes the end at 10, and NaN becomes 0. The seek to 0.5 made before the
    // duration was known is not made up for.
    EXPECT_EQ(stream->takeCommands(), "pause, seek 7, seek 0, seek 10, seek 0, resume");
    stream->now = 12;
    // The stream's clock may run past the announced duration, but the position stays at 1.
    EXPECT_EQ(video->seek(), 1);

    // Without a box the surface has the picture's own size, while a bitmap of no size cannot be
    // made and throws.
    EXPECT_EQ(video->videoObject()->boundsInParent(), QRectF(0, 0, 320, 240));
    EXPECT_THROW(video->createBitmap(), RuntimeError);
    video->dispose();
    stage()->removeChild(video);
    // Removing the element after dispose must not close the stream again.
    EXPECT_EQ(stream->takeCommands(), "close");
}

TEST_F(VideoClassTest, TheSurfaceIsFittedIntoTheMiddleOfTheBox) {
    const auto video = place(50, 120);
    video->loadThiwVideo("a.avi", {.Width = 400});
    stream->announce(10);
    EXPECT_EQ(heard, "loaded playing ");
    // The Width given on loading replaces the 50, so the box is 400 by 120. A 4:3 picture fits in
    // as 160 by 120, and (400 - 160) / 2 = 120 is left at the side.
    EXPECT_EQ(video->videoObject()->boundsInParent(), QRectF(120, 0, 160, 120));

    video->loadThiwVideo("b.avi", {.Width = 80});
    EXPECT_FALSE(video->isLoaded());
    stream->announce(5);
    // Now the width sets the limit: 80 by 60, with (120 - 60) / 2 = 30 above. The bounds of the
    // element stay those of the box.
    EXPECT_EQ(video->videoObject()->boundsInParent(), QRectF(0, 30, 80, 60));
    EXPECT_EQ(video->localBounds(), QRectF(0, 0, 80, 120));
}

TEST_F(VideoClassTest, OnIOSAnMp4GoesToTheWebViewWhenThereIsOne) {
    options().device = DeviceProfile::IPad;
    const auto video = place(100, 50);
    video->loadThiwVideo("http://host/a.mp4");
    EXPECT_EQ(stream->takeCommands(), "close, play http://host/a.mp4");

    const auto web = installExtension<FakeWebView>();
    // Address, stated extension, and the address the web view should get. The ending counts in
    // capitals too, a stated extension serves where the address has none, and a file address turns
    // into a decoded path.
    const char* const cases[][3] = {
        {"http://host/A.MP4", "", "http://host/A.MP4"},
        {"http://host/a", "mp4", "http://host/a"},
        {"file:///films/a%20b.mp4", "", "/films/a b.mp4"},
        {"nowhere.mp4", "", "nowhere.mp4"},
        {"http://host/a", "", ""},
    };
    for (const auto& [address, extension, shown] : cases) {
        // Cleared so that the address of the row before cannot pass for this one's.
        web->address.clear();
        video->loadThiwVideo(address, {.videoExtention = extension});
        EXPECT_EQ(web->address, shown);
        EXPECT_EQ(bool(web->stage()), *shown != 0);
        // When the web view takes the film, the stream gets a close and no play.
        EXPECT_EQ(stream->takeCommands() == "close", *shown != 0);
    }
}

TEST_F(VideoClassTest, TheWebViewFollowsTheElementAndYieldsToWhatCoversIt) {
    options().device = DeviceProfile::IPad;
    const auto web = installExtension<FakeWebView>();
    const auto video = make<VideoClass>(100, 50);
    video->loadThiwVideo("http://host/a.mp4");
    advanceFrames(1);
    EXPECT_FALSE(web->stage());

    stage()->addChild(video)->setPosition({10, 20});
    advanceFrames(1);
    EXPECT_TRUE(web->stage());
    EXPECT_EQ(web->viewPort(), QRectF(10, 20, 100, 50));
    // (60, 45) is the middle of the element on the stage. The web view lies on top there, yet must
    // not count as covering its own video.
    EXPECT_EQ(stage()->getObjectsUnderPoint({60, 45}).back(), web);
    EXPECT_TRUE(Obj::isAccesibleByMouse(video));
    EXPECT_EQ(video->createBitmap().pixelColor(99, 49), Qt::green);

    const auto dialog = stage()->addChild(make<Sprite>());
    dialog->graphics().fillRect({0, 0, 500, 500}, Qt::white);
    advanceFrames(1);
    // A native view would be drawn over the dialog, so it leaves the stage while something covers
    // the element.
    EXPECT_FALSE(web->stage());
    stage()->removeChild(dialog);
    advanceFrames(1);
    EXPECT_TRUE(web->stage());

    stage()->removeChild(video);
    advanceFrames(2);
    // The web view was a child of the stage as well and has to go with the video.
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(VideoClassTest, TheNativePlayerComesFirstOnceItIsSetUp) {
    NativeMediaPlayer::setUp();
    const auto extension = installExtension<FakeMediaPlayer>();
    // Support is determined in setUp, so an extension installed later is not seen until the next
    // call.
    EXPECT_FALSE(NativeMediaPlayer::isSupports());
    NativeMediaPlayer::setUp();

    const auto video = place(100, 50);
    video->loadThiwVideo("http://host/a.mp4", {.autoPlay = false});
    // Holding the reference keeps the first view available for checking after the second load has
    // replaced it.
    const Ref<FakePlayerView> first = extension->view;
    EXPECT_TRUE(first->playing);
    video->loadThiwVideo("http://host/b.mp4");
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(extension->view->loaded, QStringList{"http://host/b.mp4"});
    // Each load closes the stream, and none plays on it, as the native player has taken over.
    EXPECT_EQ(stream->takeCommands(), "close, close");
}

} // namespace

} // namespace tavelin
