/*
 * Checks how a picture gets from camera, gallery or file into the static state of DeviceImage: the
 * encoded bytes, the decoded bitmap, the video and the reason of a failure. The fixture puts a
 * FakeCamera in place of the device and counts the calls of done, and a test plays the user by
 * calling the callbacks of the pending request. Since the state is shared, a capture must replace
 * or clear what the one before left, which several tests show by capturing in sequence.
 */
#include "media/camera/DeviceImage.h"

#include "runtime/io/File.h"
#include "support/ExifJpeg.h"
#include "support/FakeCamera.h"
#include "support/FakePermissions.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

namespace tavelin {

namespace {

class DeviceImageTest : public RuntimeTest {
protected:
    // The request is there only once getCameraImage has run, so it is answered afterwards; time
    // then moves by 1 ms before a caller looks at the result.
    void photograph(const QByteArray& bytes, const PictureOptions& options = {}) {
        DeviceImage::getCameraImage(done, options);
        camera.request.onCaptured({.bytes = bytes});
        advance(1);
    }

    FakeCamera& camera = FakeCamera::install();
    int completions = 0;
    Callback<> done{this, [this] { ++completions; }};
};

TEST_F(DeviceImageTest, PhotographsAreTurnedUprightAndFitted) {
    struct Case {
        QSize stored;
        int orientation;
        QSize prepared;
        const char* corner;
    };
    // Orientations 3, 6 and 8 turn the picture by 180, 90 and 270 degrees clockwise, which moves
    // the marked corner; the mirrored ones, 2, 4, 5 and 7, are left alone. The box is 1024 by 768.
    // For 2000x1500 with orientation 6 the turned picture is 1500x2000, and the smaller scale, 768
    // / 2000 = 0.384, gives 576x768.
    const Case cases[] = {
        {{80, 60}, 1, {80, 60}, "top left"},
        {{80, 60}, 2, {80, 60}, "top left"},
        {{80, 60}, 3, {80, 60}, "bottom right"},
        {{80, 60}, 4, {80, 60}, "top left"},
        {{80, 60}, 5, {80, 60}, "top left"},
        {{80, 60}, 6, {60, 80}, "top right"},
        {{80, 60}, 7, {80, 60}, "top left"},
        {{80, 60}, 8, {60, 80}, "bottom left"},
        {{1600, 1200}, 1, {1024, 768}, "top left"},
        {{2000, 1500}, 6, {576, 768}, "top right"},
        // Whether to fit is decided before turning, the scale after.
        {{1000, 700}, 6, {700, 1000}, "top right"},
        {{100, 800}, 6, {1024, 128}, "top right"},
    };
    // Of the last two cases, 1000x700 fits the box as stored and is not scaled, though it is 1000
    // high once turned. 100x800 does not fit, and turned to 800x100 it is even enlarged, by 1024 /
    // 800 = 1.28.
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const QByteArray source = jpegWithOrientation(
            markedPicture(each.stored.width(), each.stored.height()), each.orientation);
        photograph(source);
        EXPECT_EQ(DeviceImage::getOrientation(source), quint32(each.orientation));
        const QImage uploaded = ImageCodec::decode(DeviceImage::imageBytes());
        EXPECT_EQ(uploaded.size(), each.prepared);
        EXPECT_EQ(markedCorner(uploaded), each.corner);
        EXPECT_EQ(DeviceImage::imageBitmapData().size(), each.prepared);
        // Orientation 3 keeps the size yet changes the pixels, so size alone cannot tell an
        // untouched picture. Untouched ones go out byte for byte, the others as a JPEG of quality
        // 70.
        const bool untouched = each.prepared == each.stored && each.orientation != 3;
        EXPECT_EQ(DeviceImage::imageBytes(),
                  untouched ? source : ImageCodec::encodeJpeg(DeviceImage::imageBitmapData(), 70));
    }
    EXPECT_EQ(completions, std::ssize(cases));
}

TEST_F(DeviceImageTest, PicturesWithoutAUsableOrientationGoOutAsTheyCame) {
    const QImage picture = markedPicture(80, 60);
    // Only the third case is expected to yield 0, the rest 9; neither value turns anything, and
    // 80x60 fits the box, so the source bytes stay as they are.
    const std::pair<QByteArray, quint32> cases[] = {
        {ImageCodec::encodePng(picture), 9},
        {ImageCodec::encodeJpeg(picture, 90), 9},
        {jpegWithExif(picture, QByteArray::fromHex(
                                   "4d4d002a 00000008 0001 0128 0003 00000001 00020000 00000000")),
         0},
        {jpegWithExif(picture, "damaged beyond repair"), 9},
        {jpegWithExif(picture, QByteArray::fromHex("4d4d002a fffffff0 ffff")), 9},
    };
    for (const auto& [source, orientation] : cases) {
        photograph(source);
        EXPECT_EQ(DeviceImage::getOrientation(source), orientation);
        EXPECT_EQ(DeviceImage::imageBytes(), source);
    }
    EXPECT_EQ(completions, std::ssize(cases));
}

TEST_F(DeviceImageTest, EachMissingSideOfTheBoxGetsItsOwnDefault) {
    const QByteArray source = ImageCodec::encodeJpeg(markedPicture(1100, 110), 90);
    // Only the width is limiting here: 500 / 1100 shrinks 110 to 50, well inside the default
    // height.
    photograph(source, {.imageW = 500});
    EXPECT_EQ(DeviceImage::imageBitmapData().size(), QSize(500, 50));

    DeviceImage::resizeLoadedImage(done,
                                   {.newWidth = 500, .fileBytes = source, .forceToResize = false});
    advance(1);
    EXPECT_EQ(DeviceImage::imageBytes(), source);

    DeviceImage::settings().autoResize = false;
    photograph(source);
    EXPECT_EQ(DeviceImage::imageBytes(), source);
    // With autoResize off no bitmap is made, so only the bytes can be used.
    EXPECT_TRUE(DeviceImage::imageBitmapData().isNull());
}

TEST_F(DeviceImageTest, CancelCompletesEmptyAndBadBytesNeverComplete) {
    photograph("");
    photograph("not a picture");
    EXPECT_EQ(completions, 0);
    // The undecodable bytes are already stored when loading fails, which is why they can be seen
    // although done was not called.
    EXPECT_EQ(DeviceImage::imageBytes(), "not a picture");
    EXPECT_TRUE(log().contains("File cannot load"));

    DeviceImage::getCameraImage(done);
    camera.request.onCancel();
    EXPECT_EQ(completions, 1);
    // Cancelling also clears the bytes left by the failed picture.
    EXPECT_TRUE(DeviceImage::imageBytes().isNull() && DeviceImage::imageBitmapData().isNull());
}

// A refusal, or a request that cannot be made, ends the capture empty and says so.
TEST_F(DeviceImageTest, TheCameraOpensOnlyOnTheGrantThatWasAskedFor) {
    FakePermissions& user = FakePermissions::install();
    DeviceImage::getCameraImage(done);
    user.answer(Permission::Camera, PermissionStatus::Denied);
    // The refusal has ended the capture, so a grant that comes later must not open the camera.
    user.answer(Permission::Camera, PermissionStatus::Granted);
    EXPECT_TRUE(log().contains("Use had no permission to open camera"));
    EXPECT_FALSE(camera.wasOpened());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::NotPermitted);

    user.set(Permission::Camera, PermissionStatus::Unknown);
    user.busy = true;
    DeviceImage::getCameraImage(done);
    EXPECT_TRUE(log().contains("another request is in progress"));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::NotPermitted);

    user.busy = false;
    DeviceImage::getCameraImage(done);
    // A new capture clears the old failure at once, before the user has answered.
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::None);
    user.answer(Permission::Location, PermissionStatus::Granted);
    EXPECT_FALSE(camera.wasOpened());
    user.answer(Permission::Camera, PermissionStatus::Granted);
    EXPECT_TRUE(camera.wasOpened());
    EXPECT_EQ(completions, 2);
    camera.request.onFailed("It gives no picture");
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::CameraFailed);
    EXPECT_TRUE(DeviceImage::imageBytes().isNull());
}

TEST_F(DeviceImageTest, WithoutACameraTheShippedPictureIsUsedOrTheCaptureFails) {
    restart();
    DeviceImage::getCameraImage(done);
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::NoCamera);
    completions = 0;

    DeviceImage::getCameraImage(done, {.loadThisFileIfNotSupporting = "missing.jpg"});
    ASSERT_TRUE(waitUntil([&] { return log().contains("missing.jpg"); }));
    EXPECT_EQ(completions, 0);
    DeviceImage::getCameraImage(done,
                                {.loadThisFileIfNotSupporting = DeviceImage::fallbackPicture});
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_EQ(DeviceImage::imageBitmapData().size(), QSize(1024, 768));
}

TEST_F(DeviceImageTest, PicturesComeFromAndGoToTheGallery) {
    const FakePhotoLibrary& library = FakePhotoLibrary::install();
    const File file(scratchPath("picked.jpg"));
    file.write(jpegWithOrientation(markedPicture(80, 60), 6));
    DeviceImage::loadImageFromGallery(done);
    library.request.onCaptured({.file = file.path()});
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    // The gallery hands over a path, yet the picture is turned like a photograph: 80x60 becomes
    // 60x80.
    EXPECT_EQ(DeviceImage::imageBitmapData().size(), QSize(60, 80));

    DeviceImage::saveImageToGallery(file.url(), done);
    ASSERT_TRUE(waitUntil([&] { return completions == 2; }));
    EXPECT_EQ(library.added.size(), 1);

    DeviceImage::loadVideo(done, file.path());
    ASSERT_TRUE(waitUntil([&] { return completions == 3; }));
    EXPECT_EQ(DeviceImage::videoBytes(), file.read());
    EXPECT_TRUE(DeviceImage::imageBytes().isNull());
}

} // namespace

} // namespace tavelin
