/*
 * Runs the shell on simulated devices and checks what depends on the screen, the settings file and
 * the keyboard. use() picks the device, the size and the orientation and has to come before
 * start(), as do changes to settings and art. Positions are in stage units, so tests compare them
 * with the visible stage area or map the view's rectangle back to the stage.
 */
#include "content/input/FarsiInputCorrection.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "shell/ShellTest.h"

#include <QDirIterator>
#include <QScopeGuard>

namespace tavelin {
namespace {

struct DevicesTest : ShellTest {
    void use(DeviceProfile device, QSize size, const QByteArray& orientation = "landscape") {
        options().device = device;
        options().size = size;
        // Rewrites the descriptor's orientation; with the default argument the text stays as it
        // is.
        folder.replace("application.xml", "landscape", orientation);
    }
};

TEST_F(DevicesTest, AndroidLiftsAFieldAboveTheKeyboard) {
    use(DeviceProfile::AndroidTablet, {1024, 1200}, "portrait");
    onTop = "<rect x='300' y='640' w='424' h='50' stroke='primary'/>"
            "<field name='high' x='300' y='100' w='424' h='50'/>"
            "<field name='low' x='300' y='640' w='424' h='50' value='typed here'/>";
    start();
    open("a");
    const auto high = FarsiInputCorrection::setUp(*find<TextField>("high"));
    const auto low = FarsiInputCorrection::setUp(*find<TextField>("low"));

    // This field ends at y 150, well above the keyboard, so the root has no reason to move.
    high->focuseOnStageText();
    EXPECT_EQ(root->y(), 0);
    low->focuseOnStageText();
    // The lift is checked two frames after the focus; closing the keyboard below puts the root
    // back at once.
    advanceFrames(2);
    saveShot("shell-keyboard-lift");
    EXPECT_EQ(find<TextField>("low")->getBounds().bottom(),
              StageManager::stageVisibleArea().bottom() - 500);
    low->closeKeyBoard();
    EXPECT_EQ(root->y(), 0);
}

TEST_F(DevicesTest, TheIosCoversHideWhatRunsUnderTheSystemAreas) {
    use(DeviceProfile::IPhone, {562, 1218}, "portrait");
    // A red strip from top to bottom, reaching beyond the screen. Red has no green, so a green
    // value of 0 means the strip is visible and a higher one means that a cover hides it.
    onTop = "<rect x='500' y='-1000' w='24' h='3000' fill='#FF0000'/>";
    start();
    open("a");
    saveShot("shell-ios-covers");
    const QRectF screen = stage()->viewMatrix().inverted().mapRect(QRectF(view().rect()));
    const auto greenAt = [this](double y) { return qGreen(colorAt({512, y})); };
    // The samples enclose the edges of the covers: the upper one ends between 60 and 72 units from
    // the top, the lower one begins between 52 and 40 from the bottom.
    EXPECT_NEAR(greenAt(screen.top() + 60), 0x6B, 8);
    EXPECT_EQ(greenAt(screen.top() + 72), 0);
    EXPECT_EQ(greenAt(screen.bottom() - 52), 0);
    EXPECT_NEAR(greenAt(screen.bottom() - 40), 0xFF, 8);
}

TEST_F(DevicesTest, TheBarsFollowTheEdgesOfAWideScreen) {
    use(DeviceProfile::AndroidPhone, {2340, 1080});
    start();
    StageManager::add("right_css", {.xPosition = 1});
    StageManager::add("left_css", {.xPosition = -1});
    StageManager::add("top_right_menu_css", {.xPosition = 1, .yPosition = -1});
    // The second visit shows that the offset for the wide screen is not added twice. Level 0
    // clears the history first, and opening "a" after "b" brings the back button up again.
    for (int visit = 0; visit < 2; ++visit) {
        open("b", 0);
        open("a");
        EXPECT_EQ(find("backButtonDispatcher")->getBounds().right(),
                  StageManager::stageVisibleArea().right() - 8);
    }
    saveShot("shell-wide");
}

TEST_F(DevicesTest, StoreSettingsComeFromTheSettingsFile) {
    folder.set("device_access_code", "000123456789");
    folder.set("play_store_host", "play.example.org");
    start();
    EXPECT_EQ(DeviceIdentifier::settings().accessCode, "000123456789");
    EXPECT_EQ(DevicePrefrence::settings().playStoreHost, "play.example.org");
    // Searching without the leading zeros also catches a code that was logged as a number.
    EXPECT_FALSE(log().contains("123456789"));
}

TEST_F(DevicesTest, TheScreenshotKeysWriteTheLandscapeSizes) {
    // Takes the old value before HOME is changed and puts it back however the test ends, as the
    // environment belongs to the whole process.
    const auto restore = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", scratchPath("user").toUtf8());
    options().debug = true;
    start();
    open("a");
    // Here C is released before 1 is pressed, which must do nothing; further down C is still held
    // when 1 comes.
    driver().key(Qt::Key_C);
    driver().key(Qt::Key_1);
    EXPECT_TRUE(launcher().opened.isEmpty());

    driver().keyEvent(QEvent::KeyPress, Qt::Key_C);
    driver().key(Qt::Key_1);
    const QString shots = scratchPath("user/Desktop/ScreenShots");
    EXPECT_EQ(launcher().opened, QStringList{"file://" + shots});
    int count = 0;
    for (QDirIterator files(shots, QDir::Files, QDirIterator::Subdirectories); files.hasNext();
         ++count) {
        const QImage image(files.next());
        EXPECT_GT(image.width(), image.height());
        // Names consist of the width, the height and the test clock, which has not moved since the
        // shots were taken.
        EXPECT_EQ(files.fileName(), QStringLiteral("%1X%2_%3.jpg")
                                        .arg(image.width())
                                        .arg(image.height())
                                        .arg(clock().elapsed()));
        EXPECT_NEAR(image.pixelColor(3, 3).green(), 0x6B, 8) << "the top bar reaches the corner";
    }
    // Without this count the loop would also pass on an empty folder.
    EXPECT_EQ(count, 16);
}

} // namespace
} // namespace tavelin
