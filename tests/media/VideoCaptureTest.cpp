/*
 * Follows a video from camera, gallery or given bytes into DeviceImage, with fakes in place of the
 * extensions, the camera and the permissions. The done callback stores the bytes DeviceImage holds
 * at that moment, so the list videos shows both how often a request completed and with what. Which
 * way a request takes depends on the device profile and the extensions installed, and these are
 * therefore set before the call.
 */
#include "media/camera/DeviceImage.h"
#include "media/video/VideoManaerAsist.h"
#include "runtime/core/Errors.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/io/File.h"
#include "support/FakeCamera.h"
#include "support/FakePermissions.h"
#include "support/RuntimeTest.h"
#include "support/VideoDoubles.h"

namespace tavelin {

namespace {

using enum CameraUIExtension::Authorisation;

class VideoCaptureTest : public RuntimeTest {
protected:
    // The file's content is the word that the tests later expect among the videos.
    VideoCaptureTest() { File(film).write("film"); }

    QString film = scratchPath("film.mp4");
    QList<QByteArray> videos;
    Callback<> done{this, [this] { videos += DeviceImage::videoBytes(); }};
};

TEST_F(VideoCaptureTest, TheCameraExtensionOpensOnceAndOnlyWhenAuthorised) {
    const auto camera = installExtension<FakeCameraUI>();
    for (const auto status : {ShouldExplain, NotDetermined, Denied, Unknown, Restricted}) {
        camera->status = status;
        DeviceImage::getVideoCamera(done);
        // A question is put to the user just while the answer is open. Setting the counter back to
        // 0 keeps the rounds apart.
        EXPECT_EQ(std::exchange(camera->requests, 0),
                  int(status == ShouldExplain || status == NotDetermined));
    }
    camera->answer(Denied);
    EXPECT_TRUE(camera->launches.isEmpty());
    camera->answer(Authorised);
    // Several requests have been made and the grant comes twice, yet the camera must open a single
    // time.
    camera->answer(Authorised);
    ASSERT_EQ(camera->launches.size(), 1);
    EXPECT_EQ(camera->launches[0].videoQuality, CameraUIExtension::Quality::Low);
    EXPECT_EQ(camera->launches[0].maximumDuration, 60);
    EXPECT_EQ(camera->launches[0].galleryCopyQuality, 1);
}

TEST_F(VideoCaptureTest, ARecordingCompletesEvenWithoutItsFileButNotAfterACancel) {
    options().device = DeviceProfile::AndroidPhone;
    const auto camera = installExtension<FakeCameraUI>();
    DeviceImage::getVideoCamera(done);
    EXPECT_EQ(camera->launches.at(0).galleryCopyQuality, 0);
    camera->dispatchEvent(Event(Event::CANCEL));
    // This completion follows a cancel and must find no callback waiting; otherwise videos would
    // hold four entries.
    camera->dispatchEvent(CameraUIExtension::Completion(film));
    // A missing file and a folder cannot be read as a video, but the caller still hears of the
    // end, with empty bytes.
    for (const QString& path : {film, scratchPath("absent"), options().storageDir}) {
        DeviceImage::getVideoCamera(done);
        camera->dispatchEvent(CameraUIExtension::Completion(path));
    }
    EXPECT_EQ(videos, (QList<QByteArray>{"film", {}, {}}));
}

TEST_F(VideoCaptureTest, WithoutTheExtensionTheDevicesCameraRecordsAfterThePermission) {
    DeviceImage::getVideoCamera(done);
    // With neither extension nor camera the request completes at once, so the caller is not left
    // waiting.
    EXPECT_EQ(videos.size(), 1);

    FakeCamera& camera = FakeCamera::install();
    FakePermissions& permissions = FakePermissions::install();
    DeviceImage::getVideoCamera(done);
    // The camera is not asked to record before the permission is there.
    EXPECT_FALSE(camera.videoRequest.onCaptured);
    permissions.answer(Permission::Camera, PermissionStatus::Granted);
    camera.videoRequest.onCaptured({.file = film});
    // The recorded file is not read on the spot, so its bytes have to be waited for.
    ASSERT_TRUE(waitUntil([&] { return videos.size() == 2; }));
    EXPECT_EQ(videos[1], "film");
}

TEST_F(VideoCaptureTest, APickedVideoIsReadOnceTheStorageMayBe) {
    options().device = DeviceProfile::AndroidTablet;
    FakePermissions& permissions = FakePermissions::install();
    const auto gallery = installExtension<FakeVideoGallery>();
    DeviceImage::loadVideoFromGallery(done);
    EXPECT_EQ(gallery->openings, 1);
    gallery->dispatchEvent(VideoGalleryExtension::Selection({.rawPath = film, .title = "Ours"}));
    EXPECT_EQ(VideoManaerAsist::title(), "Ours");
    // The title is known as soon as the user has chosen, but the file is read when the storage
    // permission arrives.
    EXPECT_TRUE(videos.isEmpty());
    permissions.answer(Permission::Storage, PermissionStatus::Granted);
    EXPECT_EQ(videos, QList<QByteArray>{"film"});
}

TEST_F(VideoCaptureTest, WithoutThePickerOnlyADesktopReadsTheFallback) {
    const auto gallery = installExtension<FakeVideoGallery>();
    DeviceImage::loadVideoFromGallery(done);
    DeviceImage::loadVideoFromGallery(done, film);
    // On a desktop the gallery stays closed even though the extension is installed. Of the two
    // calls, the one with a fallback path adds a video.
    EXPECT_EQ(gallery->openings, 0);

    options().device = DeviceProfile::AndroidPhone;
    restart();
    DeviceImage::loadVideoFromGallery(done, film);
    // The single entry comes from the desktop call; on the phone the same fallback adds nothing.
    EXPECT_EQ(videos, QList<QByteArray>{"film"});
}

TEST_F(VideoCaptureTest, OnIOSTheStillIsADarkSquare) {
    options().device = DeviceProfile::IPhone;
    DeviceImage::captureVideoDemo(done, "anything");
    // The video's bytes are passed on at once and need not be a film, as the still is a plain
    // picture of 200 by 200.
    EXPECT_EQ(videos, QList<QByteArray>{"anything"});
    const QImage still = ImageCodec::decode(DeviceImage::imageBytes());
    EXPECT_EQ(still.size(), QSize(200, 200));
    EXPECT_EQ(still.pixel(100, 100), 0xff222222);
}

TEST_F(VideoCaptureTest, AStillLeavesNoTemporaryFileBehind) {
    const auto stream = FakeVideoOutput::install().stream;
    EXPECT_THROW(DeviceImage::captureVideoDemo(done), TextMessage);
    // The failure comes first, so that the count stays 0 after it and reaches 1 with the success.
    for (const bool fails : {true, false}) {
        DeviceImage::captureVideoDemo(done, "film");
        // The last command is "play " and a path; cutting five characters leaves the temporary
        // file that the bytes were written to.
        const File file(stream->commands.last().mid(5));
        EXPECT_EQ(file.read(), "film");
        if (fails)
            stream->dispatchEvent(Event(VideoStream::FAILED));
        else
            stream->announce(4);
        // On success the still is taken within this second. The file has to be gone after either
        // outcome.
        advance(1000);
        EXPECT_EQ(videos.size(), fails ? 0 : 1);
        EXPECT_FALSE(file.exists());
    }
}

} // namespace

} // namespace tavelin
