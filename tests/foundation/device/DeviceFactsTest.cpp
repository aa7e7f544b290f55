/*
 * Checks what DevicePrefrence reports about the platform, the screen and the application
 * descriptor. Some answers are fixed when first asked for, so a test sets the options, restarts,
 * and only then asks.
 */
#include "foundation/device/DevicePrefrence.h"
#include "runtime/device/SystemFacts.h"
#include "support/DeviceDoubles.h"
#include "support/RuntimeTest.h"

namespace tavelin {

namespace {

using DeviceFactsTest = RuntimeTest;
using Device = DevicePrefrence;

TEST_F(DeviceFactsTest, EachProfileCountsAsOnePlatform) {
    const std::pair<DeviceProfile, QString> cases[] = {
        {DeviceProfile::Desktop, "pc"},
        {DeviceProfile::AndroidPhone, "android"},
        {DeviceProfile::AndroidTablet, "android tablet"},
        {DeviceProfile::IPhone, "ios"},
        {DeviceProfile::IPad, "ios tablet"},
    };
    for (const auto& [profile, expected] : cases) {
        options().device = profile;
        restart();
        const bool tablet = profile != DeviceProfile::Desktop && Device::isTablet();
        // The names are joined, so a profile that matched two platforms would give a text equal to
        // none of the expected ones.
        EXPECT_EQ(QString(Device::isItPC() ? "pc" : "") + (Device::isAndroid() ? "android" : "") +
                      (Device::isIOS() ? "ios" : "") + (tablet ? " tablet" : ""),
                  expected);
        EXPECT_EQ(Device::platformVersion(), QT_VERSION_MAJOR);
    }
    service<SystemFacts>().runtimeVersion = "odd";
    // A version that cannot be read counts as infinite.
    EXPECT_TRUE(std::isinf(Device::platformVersion()));
}

TEST_F(DeviceFactsTest, TabletBoundsAreInclusiveAndMeasuredOnce) {
    // At 400 dpi, 2000 by 1600 is exactly 5 by 4 inches and still a tablet; one pixel less on
    // either side is not.
    for (const auto& [screen, tablet] :
         {std::pair{QSize(2000, 1600), true}, {{1999, 1600}, false}, {{2000, 1599}, false}}) {
        restart();
        service<SystemFacts>() = {.screenResolution = screen, .screenDpi = 400};
        EXPECT_EQ(Device::isTablet(), tablet);
        // Lowering the limit after the first question must not change the answer. The restart at
        // the top of the loop clears both the answer and this setting for the next screen.
        Device::settings().tabletMinimomWidth = 1;
        EXPECT_EQ(Device::isTablet(), tablet);
    }
}

TEST_F(DeviceFactsTest, IOSCanBeDeniedOnlyBeforeItIsAsked) {
    options().device = DeviceProfile::IPad;
    Device::isIOS();
    // The platform was already settled by the question above, so this denial comes too late.
    Device::itIsNotIOS();
    EXPECT_TRUE(Device::isIOS());
    restart();
    Device::itIsNotIOS();
    EXPECT_FALSE(Device::isIOS());
}

TEST_F(DeviceFactsTest, DescriptorEntriesCountOnlyAsWritten) {
    EXPECT_TRUE(Device::isLandScape());
    EXPECT_EQ(Device::appName(), "Tavelin");

    restart();
    provideDescriptor(
        "<id>a.b.c</id><!--<aspectRatio>portrait</aspectRatio>--><fullScreen>True</fullScreen>");
    // An entry inside a comment does not count, and neither does True with a capital letter.
    EXPECT_FALSE(Device::isLandScape() || Device::isPortrait() || Device::isFullScreen());
    EXPECT_EQ(Device::appIDName(), "c");
    EXPECT_EQ(Device::appVersion(), "");
    EXPECT_TRUE(Device::appDescriptorText().startsWith("<application><id>"));
    EXPECT_EQ(Device::appDescriptor().documentElement().firstChildElement("id").text(), "a.b.c");
}

} // namespace

} // namespace tavelin
