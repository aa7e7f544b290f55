/*
 * Drives LightImage on a test stage from encoded bytes, bitmaps and addresses, and checks the
 * resulting pixels, the events and what is dropped when a picture leaves the stage. Most tests
 * take a picture from addPicture, whose listeners count successes in shown and failures in failed,
 * start it with a setUp call and then wait, since the work may outlast that call. Downloads are
 * answered by the ScriptedHttp that the fixture installs, so its count tells how often an address
 * was really asked for.
 */
#include "widgets/elements/LightImage.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/display/ImageCodec.h"
#include "support/Pictures.h"
#include "support/ScriptedHttp.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/elements/ImageEvent.h"

namespace tavelin {
namespace {

const QString address = "http://127.0.0.1/a.png";

QByteArray widePicture() {
    return ImageCodec::encodePng(markedPicture(200, 100));
}

class LightImageTest : public StageTest {
protected:
    LightImageTest() { registerWidgetsClasses(); }

    Ref<LightImage> addPicture() {
        auto picture = stage()->addChild(ArtLibrary::create<LightImage>("PictureElement"));
        picture->addEventListener(Event::COMPLETE, this, [this] { ++shown; });
        picture->addEventListener(LightImage::UNLOAD, this, [this] { ++failed; });
        return picture;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    void finish(const Ref<LightImage>& picture) {
        ASSERT_TRUE(waitUntil([&] { return !picture->isLoading(); }));
    }
    // The bytes are captured by value because the answer is given after this function has
    // returned.
    void serve(const QByteArray& bytes) {
        http.answerWith([bytes](const HttpRequest&) { return HttpReply{200, bytes}; });
    }

    ScriptedHttp& http = ScriptedHttp::install();
    int shown = 0;
    int failed = 0;
};

TEST_F(LightImageTest, BytesAndBitmapsTakeTheBoxThatIsAskedFor) {
    struct Case {
        QString name;
        ImageOptions options;
        QSize size;
        bool hasMargins;
    };
    // The source is 200 by 100. Fitted whole into 128 by 128 it becomes 128 by 64, which leaves
    // clear bands above and below; pixel (5, 5) lies in such a band. The name "photo_full" asks
    // for the same fit without any option. A side of -1 follows the picture: both give 200 by 100,
    // and a width of 50 gives a height of 50 * 100 / 200 = 25.
    const Case cases[] = {
        {"plain", {}, {128, 128}, false},
        {"whole", {.loadInThisArea = true}, {128, 128}, true},
        {"photo_full", {}, {128, 128}, true},
        {"stretched", {.loadInThisArea = true, .keepRatio = false}, {128, 128}, false},
        {"own", {.imageW = -1, .imageH = -1}, {200, 100}, false},
        {"oneSide", {.imageW = 50, .imageH = -1}, {50, 25}, false},
    };
    for (const Case& each : cases) {
        for (const bool encoded : {true, false}) {
            SCOPED_TRACE(each.name.toStdString());
            const auto picture = addPicture();
            picture->setName(each.name);
            // The element starts at double scale, yet its width and height must equal the bitmap's
            // size, so set-up may not leave that scale in force.
            picture->setScale(2);
            if (encoded)
                picture->setUpBytes(widePicture(), each.options);
            else
                picture->setUpBitmapData(markedPicture(200, 100), each.options);
            finish(picture);
            EXPECT_EQ(picture->getBitmapData().size(), each.size);
            EXPECT_EQ(QSizeF(picture->width(), picture->height()), each.size);
            EXPECT_EQ(qAlpha(picture->getBitmapData().pixel(5, 5)) == 0, each.hasMargins);
        }
    }
}

TEST_F(LightImageTest, AddressLoadsOnceAndFadesInOnlyWhenDownloaded) {
    serve(widePicture());
    LightImage::settings().acitvateAnimation = false;
    // The first pass downloads, so the picture is still clear when loading ends and reaches full
    // alpha within the second that follows. The second pass finds the address already fetched and
    // shows at full alpha at once.
    for (const double alpha : {0, 1}) {
        const auto picture = addPicture();
        picture->setUp(address);
        finish(picture);
        EXPECT_EQ(picture->alpha(), alpha);
        picture->setUp(address);
        advance(1000);
        EXPECT_EQ(picture->alpha(), 1);
    }
    EXPECT_EQ(http.count(), 1);
    // Four setUp calls on two pictures: giving a picture the address it already shows announces
    // nothing new.
    EXPECT_EQ(shown, 2);

    QString tapped;
    stage()->addEventListener(ImageEvent::IMAGE_SELECTED, this,
                              [&](ImageEvent& event) { tapped = event.url; });
    driver().tap(QPointF(10, 10));
    EXPECT_EQ(tapped, address);
}

TEST_F(LightImageTest, BadPictureIsTriedAgainWhileOnTheStage) {
    serve("no picture");
    const auto picture = addPicture();
    picture->setUp(address);
    ASSERT_TRUE(waitUntil([&] { return failed == 1; }));
    // The extra 100 leaves time for the second attempt to fail as well. Once the picture is off
    // the stage, even two further delays bring no third attempt.
    advance(LightImage::retryDelay + 100);
    EXPECT_EQ(failed, 2);
    stage()->removeChild(picture);
    advance(2 * LightImage::retryDelay);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(shown, 0);
}

TEST_F(LightImageTest, LateResultsNeverShow) {
    const auto picture = addPicture();
    picture->setUpBytes(widePicture());
    // The address replaces the bytes while they are still being worked on, so their result must be
    // dropped. Below, leaving the stage has to drop it in the same way.
    picture->setUp(address);
    advance(100);
    EXPECT_EQ(shown, 0);

    picture->setUpBytes(widePicture());
    stage()->removeChild(picture);
    advance(100);
    EXPECT_EQ(shown, 0);
}

TEST_F(LightImageTest, WorksAndHoldsPixelsOnlyOnTheStage) {
    serve(widePicture());
    Ref<LightImage> picture = make<LightImage>();
    picture->setUp(address, {.imageW = 40, .imageH = 40});
    EXPECT_EQ(http.count(), 0);
    // The second visit proves that a picture which gave up its pixels gets them back when it
    // returns to the stage.
    for (int visit = 0; visit < 2; ++visit) {
        stage()->addChild(picture);
        ASSERT_TRUE(waitUntil([&] { return !picture->getBitmapData().isNull(); }));
        stage()->removeChild(picture);
        EXPECT_TRUE(picture->getBitmapData().isNull());
    }
    // This gives up the test's own reference. If the weak one still held after a frame, the stage
    // or some leftover work would be keeping the picture alive.
    const Weak<LightImage> gone = std::exchange(picture, nullptr);
    advanceFrames(1);
    EXPECT_FALSE(gone);
}

TEST_F(LightImageTest, WatermarkAndGreyAreApplied) {
    const QString file = scratchPath("mark.png");
    ASSERT_TRUE(markedPicture(64, 48).save(file));
    LightImage::addWaterMark(file);
    ASSERT_TRUE(waitUntil([] { return !LightImage::settings().watermark.isNull(); }));
    // Plain green has no marked corners, so any that are found must come from the watermark.
    QImage green(64, 48, QImage::Format_RGB32);
    green.fill(Qt::green);

    const auto picture = addPicture();
    picture->setUpBitmapData(green, {.imageW = -1, .imageH = -1});
    EXPECT_EQ(markedCorner(picture->getBitmapData()), "top left");

    picture->setWatermark(false);
    picture->grayScaledImage = true;
    picture->startLoading();
    // Green weighs about 0.715 in the grey, and 255 * 0.715 is about 182. The source is rendered
    // again with the changed settings, and its bitmap must replace the old one instead of joining
    // it.
    EXPECT_NEAR(qRed(picture->getBitmapData().pixel(5, 5)), 182, 1);
    EXPECT_EQ(findAll<Bitmap>().size(), 1U);
}

} // namespace
} // namespace tavelin
