/*
 * Runs the capture dialog on a camera service fed by a test source, pressing its buttons as a user
 * would. The helpers look the dialog up afresh each time, because it is there only during a
 * capture, and the blue scene makes it easy to tell that a picture really came through. Further
 * tests cover a source without pictures and, in a child process, a machine without a camera.
 */
#include "RealMediaTest.h"
#include "media/camera/DeviceImage.h"
#include "runtime/device/Camera.h"
#include "runtime/display/ImageCodec.h"
#include "support/ChildRun.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>

namespace tavelin {

namespace {

constexpr auto blueScene = "videotestsrc is-live=true pattern=blue";

// Looks at the centre pixel only, with some slack, since lossy encoding shifts colours a little.
bool isBlue(const QImage& picture) {
    const QRgb pixel = picture.pixel(picture.rect().center());
    return qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50;
}

QWidget* viewfinder() {
    return QApplication::activeModalWidget();
}

// Null when no dialog is open or it has no button of that name.
QPushButton* control(const char* name) {
    return viewfinder() ? viewfinder()->findChild<QPushButton*>(name) : nullptr;
}

bool canRelease() {
    return control("shutter") && control("shutter")->isEnabled();
}

bool showsScene() {
    return viewfinder() && isBlue(viewfinder()->grab().toImage());
}

TEST_F(RealMediaTest, PhotographsAreTakenAndCancelledInTheViewfinder) {
    TestCamera::setSource(blueScene);
    provideService<Camera>(Camera::createDefault());
    ASSERT_TRUE(DeviceImage::isSupported());

    // The cancel stands between two photographs: it has to clear the first picture, and the camera
    // must work again after it.
    for (const char* pressed : {"shutter", "cancel", "shutter"}) {
        int completions = 0;
        DeviceImage::getCameraImage({this, [&] { ++completions; }});
        // Both conditions matter: click() does nothing on a disabled button, and a photograph
        // taken before the scene shows might not be blue.
        ASSERT_TRUE(waitUntil([] { return canRelease() && showsScene(); })) << log().toStdString();
        control(pressed)->click();
        ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
        EXPECT_FALSE(viewfinder());
        EXPECT_EQ(DeviceImage::failure(), CaptureFailure::None);
        if (pressed == std::string("cancel"))
            EXPECT_TRUE(DeviceImage::imageBytes().isNull());
        else
            EXPECT_TRUE(isBlue(ImageCodec::decode(DeviceImage::imageBytes())));
        advance(100);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(RealMediaTest, AVideoIsFilmedInTheViewfinder) {
    TestCamera::setSource(blueScene);
    provideService<Camera>(Camera::createDefault());
    bool completed = false;
    DeviceImage::getVideoCamera({this, [&] { completed = true; }});
    ASSERT_TRUE(waitUntil([] { return canRelease() && showsScene(); }));
    control("shutter")->click();
    // The recorder runs on real time.
    const QDeadlineTimer filmed(3000);
    // The second press ends the film, so the shutter has to be enabled again by then.
    ASSERT_TRUE(waitUntil([&] { return filmed.hasExpired(); }) && canRelease());
    control("shutter")->click();
    ASSERT_TRUE(waitUntil([&] { return completed; }));

    ASSERT_FALSE(DeviceImage::videoBytes().isEmpty()) << log().toStdString();
    File(scratchPath("film")).write(DeviceImage::videoBytes());
    run("ffmpeg", {"-i", scratchPath("film"), "-frames:v", "1", scratchPath("still.png")});
    EXPECT_TRUE(isBlue(QImage(scratchPath("still.png"))));
}

TEST_F(RealMediaTest, ACameraThatGivesNoPictureFails) {
    TestCamera::setSource("v4l2src device=/dev/null");
    provideService<Camera>(Camera::createDefault());
    bool completed = false;
    DeviceImage::getCameraImage({this, [&] { completed = true; }});
    // By the end of this step the wait for a picture must have been given up.
    advance(20'100);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(viewfinder());
    EXPECT_TRUE(DeviceImage::imageBytes().isNull());
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::CameraFailed);
}

/// Qt's own camera service in a process that finds no camera at all. A process looks for its
/// devices once, so this runs in a child of its own.
class NoCameraTest : public StageTest {
protected:
    // Runs before the first test of the suite is set up, so the cameras are gone before the
    // process looks for any.
    static void SetUpTestSuite() {
        if (ChildRun::isChild())
            TestCamera::unplugAll();
    }
};

TEST_F(NoCameraTest, EveryRequestForAPhotographEndsAndSaysWhy) {
    // The parent only starts the child and stops here; the checks below run in the child alone.
    if (!ChildRun::isChild())
        return ChildRun::through(scratchPath("home"), R"(exec "$0" "$@")");
    provideService<Camera>(Camera::createDefault());
    EXPECT_FALSE(DeviceImage::isSupported());

    int completions = 0;
    DeviceImage::getCameraImage({this, [&] { ++completions; }});
    ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
    EXPECT_EQ(DeviceImage::failure(), CaptureFailure::NoCamera);
    EXPECT_TRUE(DeviceImage::imageBytes().isNull());

    // Asked directly, as when the camera went between the question and the tap.
    QString failure;
    service<Camera>().takePhotograph(
        {.onCaptured = {this, [&] { failure = "a photograph"; }},
         .onCancel = {this, [&] { failure = "a cancel"; }},
         .onFailed = {this, [&](const QString& reason) { failure = reason; }}});
    ASSERT_TRUE(waitUntil([&] { return !failure.isEmpty(); }));
    EXPECT_EQ(failure, "There is no camera on this device");
    EXPECT_FALSE(viewfinder());
    // Longer than the 20.1 seconds after which the test above expects a failure, so a late second
    // completion would be counted.
    advance(25'000);
    EXPECT_EQ(completions, 1);
}

} // namespace

} // namespace tavelin
