/*
 * Checks how store links are found, kept and used for rating, and how the online probe answers.
 * ScriptedHttp plays the stores: a test starts a request, picks the exchange by a piece of its
 * address and decides the reply. Links are confirmed from the reply's content, so a successful
 * reply alone is not enough.
 */
#include "foundation/device/DevicePrefrence.h"
#include "support/DeviceDoubles.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"

namespace tavelin {

namespace {

using StoreLinksTest = RuntimeTest;
using Device = DevicePrefrence;

const QByteArray published = R"({"resultCount":1,"results":[{"trackId":1234567890}]})";

// The order is iOS, cafeBazar, myketStore, playStore, and the expected lists below rely on it.
QStringList links() {
    return {Device::downloadLink_iOS(), Device::downloadLink_cafeBazar(),
            Device::downloadLink_myketStore(), Device::downloadLink_playStore()};
}

TEST_F(StoreLinksTest, CorrectedIdIsEmptyWhenNothingNeedsCorrecting) {
    // A part that begins with a digit gets an A in front and a hyphen becomes an underscore. An id
    // that needs neither gives an empty string, not the id itself.
    for (const auto& [id, corrected] : {std::pair{"org.3d.viewer", "org.A3d.viewer"},
                                        {"1.2.a-b", "A1.A2.a_b"},
                                        {"com.field.app", ""}}) {
        provideDescriptor(QStringLiteral("<id>%1</id>").arg(id));
        EXPECT_EQ(Device::appCorrectedID(), corrected);
    }
}

TEST_F(StoreLinksTest, LinksAppearAsTheStoresConfirmThemAndOutlastTheRun) {
    provideDescriptor("<id>a.b-c</id>");
    ScriptedHttp& http = ScriptedHttp::install();
    Device::createDownloadLink();
    // None of these replies confirms the application: the first is a sign-in page instead of JSON,
    // and the others name the id only once.
    http.last("/lookup?bundleId=a.b-c").reply("<html>Sign in to this network</html>");
    http.last("myket").reply("a.b-c was not found");
    http.last("cafebazaar").reply("a.b-c");
    EXPECT_EQ(links(), QStringList(4, ""));

    // Ten seconds later the unconfirmed stores have been asked again.
    advance(10'000);
    ASSERT_EQ(http.count(), 8);
    http.last("/lookup").reply(published);
    http.last("myket").reply("a.b-c a.b-c");
    http.last("cafebazaar").reply("<img src='a.b_c0.jpg'>");
    // The id as written is unknown here, but the corrected one is found, so the Play link carries
    // a.b_c while the other two keep a.b-c.
    http.last("details?id=a.b-c").reply("", 404);
    http.last("details?id=a.b_c").reply("found");
    restart();
    provideDescriptor("<id>a.b-c</id>");
    // createDownloadLink is not called after the restart, so these links come from what the
    // previous run stored.
    EXPECT_EQ(links(), (QStringList{"http://itunes.apple.com/app/id1234567890",
                                    "https://cafebazaar.ir/app/a.b-c", "https://myket.ir/app/a.b-c",
                                    "https://play.google.com/store/apps/details?id=a.b_c"}));
}

TEST_F(StoreLinksTest, RatingOnIOSAnswersOnlyTheLatestCaller) {
    options().device = DeviceProfile::IPad;
    ScriptedHttp& http = ScriptedHttp::install();
    const FakeLauncher& launcher = FakeLauncher::install();
    QStringList calls;
    const auto rank = [&](const QString& caller) {
        Device::rankThisApp({this, [&, caller] { calls += caller + " cancelled"; }},
                            {this, [&, caller] { calls += caller + " redirected"; }});
    };
    rank("first");
    // A lookup without results cancels the caller and leaves the application unrated.
    http.last().reply(R"({"resultCount":0})");
    EXPECT_FALSE(Device::isRankedBefor());
    rank("second");
    rank("third");
    // Only the third caller hears of this reply; the second was replaced and gets neither
    // callback.
    http.last().reply(published);
    EXPECT_EQ(calls, (QStringList{"first cancelled", "third redirected"}));
    EXPECT_EQ(launcher.opened, QStringList{Device::downloadLink_iOS()});
    EXPECT_TRUE(Device::isRankedBefor());
}

TEST_F(StoreLinksTest, RatingElsewhereOpensTheMarketAtOnce) {
    const FakeLauncher& launcher = FakeLauncher::install();
    Device::rankThisApp();
    EXPECT_EQ(launcher.opened, QStringList{"market://details?id=org.tavelin.survey"});
}

TEST_F(StoreLinksTest, OnlineProbeStopsAtTheFirstBytes) {
    ScriptedHttp& http = ScriptedHttp::install();
    QString answers;
    for (int probe = 0; probe < 2; ++probe)
        Device::isApplicationOnline({this, [&] { answers += "yes "; }},
                                    {this, [&] { answers += "no "; }});
    // One byte of 100 is enough for a yes, and the rest of the download is cancelled.
    http.exchanges()[0].progress(1, 100);
    http.exchanges()[1].fail();
    EXPECT_TRUE(http.exchanges()[0].wasCancelled());
    EXPECT_EQ(answers, "yes no ");
}

} // namespace

} // namespace tavelin
