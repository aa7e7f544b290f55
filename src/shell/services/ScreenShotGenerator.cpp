/*
 * Makes a set of store screenshots by resizing the window to one listed size after another and
 * capturing the visible stage each time. A key shortcut or a direct call starts it. Each screen
 * class gets its own folder, and sizes that contradict the application's orientation are passed
 * over. The stage manager must be set up beforehand; otherwise an alert is shown and no file is
 * made.
 */
#include "shell/services/ScreenShotGenerator.h"

#include "foundation/device/Alert.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/host/Application.h"
#include "shell/services/ScreenShot.h"

namespace tavelin {

namespace {

// The names double as folder names, so they must stay distinct: the two 12.9-inch classes share
// their sizes and are kept apart by name alone.
std::vector<ScreenSizes> storeScreens() {
    return {
        {"6.5-inch (iPhone XS Max-XR)", {{1242, 2688}, {2688, 1242}}},
        {"5.8-inch (iPhone X-XS)", {{1125, 2436}, {2436, 1125}}},
        {"5.5-inch (iPhone 6-6s-7-8 Plus)", {{1242, 2208}, {2208, 1242}}},
        {"4.7-inch (iPhone 6-6s-7-8)", {{750, 1334}, {1334, 750}}},
        {"4-inch (iPhone SE)", {{640, 1096}, {640, 1136}, {1136, 600}, {1136, 640}}},
        {"3.5-inch (iPhone 4s)", {{640, 920}, {640, 960}, {960, 600}, {960, 640}}},
        {"12.9-inch (iPad Pro 3rd Gen.)", {{2048, 2732}, {2732, 2048}}},
        {"12.9-inch (iPad Pro 2nd Gen.)", {{2048, 2732}, {2732, 2048}}},
        {"11-inch (iPad Pro)", {{1668, 2388}, {2388, 1668}}},
        {"10.5-inch (iPad Pro)", {{1668, 2224}, {2224, 1668}}},
        {"9.7-inch (iPad, iPad mini)",
         {{2048, 1496},
          {2048, 1536},
          {1536, 2008},
          {1536, 2048},
          {1024, 748},
          {1024, 768},
          {768, 1004},
          {768, 1024}}},
    };
}

// A tall size is refused only by a landscape application, a wide or square one only by a portrait
// application. So 1242 by 2688 is skipped in landscape, and an application that declares neither
// gets both shapes.
bool suitsOrientation(QSize size) {
    return size.width() < size.height() ? !DevicePrefrence::isLandScape()
                                        : !DevicePrefrence::isPortrait();
}

struct Shortcut : Object {
    void keyDown(KeyboardEvent& event) {
        if (event.keyCode == 'C')
            C_IsDown = true;
        else if (event.keyCode == '1' && C_IsDown)
            ScreenShotGenerator::appleStoreShot();
    }
    // The release of any key clears the flag, that of 1 included, so another set needs a new
    // key-down of C.
    void keyUp() { C_IsDown = false; }

    bool C_IsDown = false;
};

} // namespace

void ScreenShotGenerator::listenForKeys() {
    auto& application = service<Application>();
    application.addEventListener(KeyboardEvent::KEY_DOWN, &service<Shortcut>(), &Shortcut::keyDown);
    application.addEventListener(KeyboardEvent::KEY_UP, &service<Shortcut>(), &Shortcut::keyUp);
}

void ScreenShotGenerator::appleStoreShot() {
    if (!StageManager::isSatUp())
        return Alert::show("You should set StageManger to be able to generate screenShots");

    const File root = File::desktopDirectory().resolvePath("ScreenShots");
    // Taken once, so all files of a set share the suffix, as in 1242X2688_5300.jpg, and a later
    // set in the same run gets names of its own.
    const qint64 stamp = service<Clock>().elapsed();
    for (const ScreenSizes& screen : storeScreens()) {
        const File folder = root.resolvePath(screen.name);
        folder.createDirectory();
        for (const QSize size : screen.sizes) {
            if (!suitsOrientation(size))
                continue;
            // The window has to change before the shot: the visible area is read anew for each
            // size, and an earlier reading would belong to the previous one.
            DevicePrefrence::setNativeWindowSizeAndPositino(
                {.width = size.width(), .height = size.height()});
            const QString name =
                QStringLiteral("%1X%2_%3.jpg").arg(size.width()).arg(size.height()).arg(stamp);
            ScreenShot::shot(*StageManager::myStage(), StageManager::stageVisibleArea(),
                             size.width(), size.height(), folder.resolvePath(name));
        }
    }
    // Has to come after the loop, as each pass sets another window size.
    DevicePrefrence::DetectApplicationSizes();
    service<Launcher>().openFolder(root.path());
}

} // namespace tavelin
