/*
 * Checks first-run detection across restarts and the fitting of the window in debug mode.
 */
#include "foundation/device/DevicePrefrence.h"
#include "foundation/stage/StageManager.h"
#include "runtime/host/Application.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

#include <QScreen>

namespace tavelin {

namespace {

using StartUpTest = StageTest;

TEST_F(StartUpTest, EachVersionHasOneFirstRun) {
    for (const auto& [version, first] :
         {std::pair{"1.0.5", true}, {"1.0.5", false}, {"1.0.6", true}}) {
        // Ending the run as a crash shows that the record of the version does not depend on an
        // orderly exit.
        restart(Ending::Crash);
        provideDescriptor(QStringLiteral("<versionNumber>%1</versionNumber>").arg(version));
        DevicePrefrence::setUp();
        EXPECT_EQ(DevicePrefrence::isFirstRun(), first) << version;
    }
}

TEST_F(StartUpTest, DebugWindowIsFittedOnceItExists) {
    options().debug = true;
    DevicePrefrence::setUp();
    service<Application>().setActive(true);
    service<Application>().setActive(false);
    // The factor stays 1 until there is a window to measure.
    EXPECT_EQ(DevicePrefrence::StageScaleFactor(), 1);

    ASSERT_EQ(view().screen()->size(), QSize(800, 800));
    EXPECT_EQ(view().size(), QSize(600, 450));
    // The window is centred on the 800 by 800 screen: (800 - 600) / 2 = 100 and (800 - 450) / 2 =
    // 175.
    EXPECT_EQ(view().pos(), QPoint(100, 175));
    EXPECT_DOUBLE_EQ(DevicePrefrence::StageScaleFactor(), 600.0 / 1024);

    StageManager::setUp(stage());
    DevicePrefrence::setNativeWindowSizeAndPositino({.height = 600});
    // The scale of 600 / 1024 is kept, so a window 600 high shows 1024 stage units.
    EXPECT_EQ(StageManager::stageRect().size(), QSizeF(1024, 1024));
    service<Application>().setActive(false);
    service<Application>().setActive(true);
    EXPECT_EQ(view().size(), QSize(600, 600));
}

} // namespace

} // namespace tavelin
