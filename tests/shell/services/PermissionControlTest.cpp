/*
 * Checks the advice PermissionControl gives about entries that the packaging descriptor lacks.
 * Each test provides a descriptor first, then runs a check and looks for the advice in the log or
 * in the returned text.
 */
#include "shell/services/PermissionControl.h"

#include "support/DeviceDoubles.h"
#include "support/RuntimeTest.h"

namespace tavelin {
namespace {

using testing::HasSubstr;
using testing::Not;

struct PermissionControlTest : RuntimeTest {
    // Builds a descriptor that is complete for the scheme "app" except for `dataElement`, so a
    // test can leave out exactly that one line. The DEFAULT category has a line break and an extra
    // space inside its tag, so that the complete case also shows that white space makes no
    // difference.
    static void describe(const QString& dataElement) {
        provideDescriptor(
            "<id>org.x.app</id><extensionID>known</extensionID><![CDATA[<activity><intent-filter>"
            "<action android:name=\"android.intent.action.MAIN\"/>"
            "<category android:name=\"android.intent.category.LAUNCHER\"/>"
            "<action android:name=\"android.intent.action.VIEW\"/>"
            "<category android:name=\"android.intent.category.BROWSABLE\"/>"
            "<category\n android:name=\"android.intent.category.DEFAULT\" />" +
            dataElement +
            "</intent-filter></activity><key>CFBundleURLTypes</key><array><dict>"
            "<key>CFBundleURLName</key><string>org.x.app</string><key>CFBundleURLSchemes</key>"
            "<array><string>app</string></array></dict></array>]]>");
    }
};

TEST_F(PermissionControlTest, ACompleteSchemeGivesNoCaution) {
    describe("<data android:scheme=\"app\"/>");
    PermissionControl::controlURLShemePermission("app");
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("***")));
    // A listed extension gives an empty text, and an unlisted one gives the line to add.
    EXPECT_EQ(PermissionControl::checkTheNativeLibrary("known"), "");
    EXPECT_EQ(PermissionControl::checkTheNativeLibrary("new"), "<extensionID>new</extensionID>");
}

TEST_F(PermissionControlTest, AMissingLineIsListedInItsPlace) {
    describe("");
    PermissionControl::controlURLShemePermission("app");
    // Only the missing line stands between the filter's tags; the actions and categories already
    // present are not listed again.
    EXPECT_THAT(log().toStdString(),
                HasSubstr("\t<intent-filter>\n\t\t<data android:scheme=\"app\"/>\n\t</intent"));
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("CFBundle")));
}

TEST_F(PermissionControlTest, ABareDescriptorGetsEveryCaution) {
    provideDescriptor("<android><x/></android>");
    PermissionControl::controlVideoProblem();
    PermissionControl::controlDescriptorForMasks();
    PermissionControl::VideoTagForStageWebView();
    // Some advice is logged and some is returned, so both are joined before the search.
    const QString all = log() + PermissionControl::missingPlatformEntries();
    for (const char* entry : {"containsVideo", "depthAndStencil", "hardwareAccelerated",
                              "NSAllowsArbitraryLoads", "requestedDisplayResolution"})
        EXPECT_THAT(all.toStdString(), HasSubstr(entry));
}

} // namespace
} // namespace tavelin
