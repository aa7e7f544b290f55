/*
 * Plays real films through VideoClass and DeviceImage: ffmpeg writes four seconds of plain
 * colours, and the tests read the position in the film from the colour of one sampled pixel. The
 * film's layout, the sampling point in sceneOf and the threshold in colorName depend on one
 * another, so a change to one calls for a look at the others. Decoded pictures come in their own
 * time and are waited for, while advance steps a delay exactly.
 */
#include "RealMediaTest.h"
#include "media/camera/DeviceImage.h"
#include "media/video/VideoClass.h"
#include "media/video/VideoEvents.h"
#include "runtime/display/ImageCodec.h"

namespace tavelin {

namespace {

/// Four seconds with a tone: red, green, blue and yellow, each under a white top left quarter.
QStringList filmArguments(const QString& file) {
    QString graph;
    // Each name is both the ffmpeg colour and the label that concat picks the stream up by. Lime
    // is full green, 255; ffmpeg's own green is 128, right at the threshold of colorName, where
    // lossy coding could turn it into black.
    for (const QString color : {"red", "lime", "blue", "yellow"})
        graph += "color=" + color + ":s=160x120:r=10:d=1[" + color + "];";
    graph += "[red][lime][blue][yellow]concat=4,drawbox=0:0:80:60:white:fill;sine=d=4";
    return {"-v", "error", "-filter_complex", graph, "-c:v", "mpeg4", "-q:v", "2", "-g",
            "25", file};
}

// Takes each channel as off or on at 128 and reads the three as a number, so that shades shifted
// by the codec keep their name: (250, 240, 10) gives 4 + 2 + 0 = 6, yellow.
std::string colorName(QRgb pixel) {
    constexpr const char* names[] = {"black", "blue",    "green",  "cyan",
                                     "red",   "magenta", "yellow", "white"};
    return names[qRed(pixel) / 128 * 4 + qGreen(pixel) / 128 * 2 + qBlue(pixel) / 128];
}

// The point is right of and below the middle, clear of the white quarter, and inside the film even
// with bars beside it: in 1024 by 600 it is (640, 450), and the film covers x from 112 to 912.
std::string sceneOf(const QImage& picture) {
    return picture.isNull()
               ? "none"
               : colorName(picture.pixel(picture.width() * 5 / 8, picture.height() * 3 / 4));
}

/// The real streams, with the newest at hand.
struct WatchedVideoOutput final : VideoOutput {
    Ref<VideoStream> createStream() override { return stream = real->createStream(); }

    std::unique_ptr<VideoOutput> real = createDefault();
    Ref<VideoStream> stream;
};

TEST_F(RealMediaTest, AVideoLoadsPlaysPausesSeeksAndRewinds) {
    const QString file = scratchPath("film.mp4");
    run("ffmpeg", filmArguments(file));
    const auto video = stage()->addChild(make<VideoClass>(1024, 600));
    const auto shows = [&](const char* color) {
        return waitUntil([&] { return sceneOf(video->createBitmap()) == color; });
    };
    // A busy machine drops pictures, so no scene is sure to be seen while the video plays. Now and
    // then it reaches the end without any, and gets one more run.
    const auto movesOn = [&] {
        const auto moved = [&] { return sceneOf(video->createBitmap()) != "red"; };
        // Waiting for the end as well keeps a run without any new picture from using up the whole
        // wait before the second try.
        if (waitUntil([&] { return moved() || !video->statusPlay(); }) && !moved())
            video->play();
        return waitUntil(moved);
    };

    video->loadThiwVideo(file, {.autoPlay = false});
    ASSERT_TRUE(waitUntil([&] { return video->isLoaded(); }));
    EXPECT_FALSE(video->statusPlay());
    EXPECT_EQ(video->loadedStreamPercent(), 1);
    ASSERT_TRUE(shows("red"));

    video->play();
    ASSERT_TRUE(movesOn());
    video->pause();
    // 0.6 of four seconds is 2.4 s, inside blue, which lasts from 2 s to 3 s. The position is then
    // expected near 0.5, where blue begins, not at 0.6.
    video->setSeek(0.6);
    ASSERT_TRUE(shows("blue"));
    EXPECT_NEAR(video->seek(), 0.5, 0.03);
    advanceFrames(1);
    saveShot("video");
    EXPECT_EQ(colorName(colorAt({700, 400})), "blue");
    const QImage still = video->createBitmap();
    EXPECT_EQ(still.size(), QSize(1024, 600));
    // At a height of 600 the film is 800 wide, which leaves bars of 112 on both sides: x = 100 is
    // still bar, x = 130 already the white quarter.
    EXPECT_EQ(colorName(still.pixel(100, 100)), "black");
    EXPECT_EQ(colorName(still.pixel(130, 100)), "white");

    video->setSeek(0.8);
    video->play();
    ASSERT_TRUE(waitUntil([&] { return !video->statusPlay(); }));
    ASSERT_TRUE(shows("red"));
    EXPECT_LT(video->seek(), 0.05);
    video->play();
    ASSERT_TRUE(movesOn());

    stage()->removeChild(video);
    EXPECT_EQ(sceneOf(video->createBitmap()), "black");
}

TEST_F(RealMediaTest, WhatIsNoVideoIsNotFoundOnce) {
    File(scratchPath("junk.mp4")).write(QByteArray(5000, '\xa7'));
    int reports = 0;
    stage()->addEventListener(VideoEvents::VIDEO_NOT_FOUND, this, [&] { ++reports; });
    for (const QString& address : {scratchPath("absent.mp4"), scratchPath("junk.mp4"),
                                   QString("http://127.0.0.1:1/a.mp4")}) {
        SCOPED_TRACE(address.toStdString());
        reports = 0;
        const auto video = stage()->addChild(make<VideoClass>());
        video->loadThiwVideo(address);
        EXPECT_EQ(reports, 0);
        ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
        // Leaves time for a second report of the same failure to show up.
        advance(100);
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(video->isLoaded());
    }
}

TEST_F(RealMediaTest, AStillIsTakenFromTheMiddleOfAVideo) {
    const QString file = scratchPath("film.mp4");
    run("ffmpeg", filmArguments(file));
    auto& output = provideService<VideoOutput>(std::make_unique<WatchedVideoOutput>());
    int completions = 0;
    DeviceImage::captureVideoDemo({this, [&] { ++completions; }}, File(file).read());
    // The middle of four seconds is where blue starts. The still follows exactly 1000 ms after
    // that picture, hence the steps of 999 and 1.
    ASSERT_TRUE(waitUntil([&] { return sceneOf(output.stream->frame()) == "blue"; }));
    advance(999);
    EXPECT_EQ(completions, 0);
    advance(1);
    ASSERT_EQ(completions, 1);

    const QImage still = ImageCodec::decode(DeviceImage::imageBytes());
    EXPECT_EQ(still.size(), QSize(320, 240));
    EXPECT_EQ(sceneOf(still), "blue");
    EXPECT_EQ(colorName(still.pixel(80, 60)), "white");
    EXPECT_EQ(sceneOf(DeviceImage::imageBitmapData()), "blue");
}

} // namespace

} // namespace tavelin
