/*
 * Checks how the application covers itself when the service names a version it does not reach, and
 * how it uncovers again. A test sets the reply with serve(), or restores the server with behave(),
 * then calls comeBack(), which makes the application ask again and waits for the transfer to end.
 * What follows is read from the Intro cover, the alerts shown and the addresses opened. The server
 * and its HTTP are real, while the waits for the cover and the store run through advance().
 */
#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "runtime/host/Application.h"
#include "server/StandInServer.h"
#include "shell/ShellTest.h"
#include "shell/containers/Intro.h"
#include "shell/services/VersionController.h"
#include "support/ScriptedHttp.h"

namespace tavelin {
namespace {

constexpr auto storePage = "https://store.example.org/tavelin";

// Holds "ID" twice because the application's id is to be added after the first one only.
const QString persianNotice = "به‌روز کنید ID، هر ID";

QByteArray replyNaming(const QByteArray& version, const QByteArray& store = storePage,
                       const QString& notice = persianNotice) {
    return "<version><id>" + version + "</id><url_ios>itms-apps://apps.example.org/1</url_ios>" +
           "<url_android>" + store + "</url_android><text>" + notice.toUtf8() + "</text></version>";
}

TEST(VersionComparison, PadsOnlyVersionsOfThreeParts) {
    // The third part does not decide: 1.2.3 is accepted against 1.2.9. The second is compared as a
    // number when there are three parts, so 1.2.3 fails against 1.10.0, but 1.10 without padding
    // falls below 1.9.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "1.10.0", false}, {"2.0.1", "1.99.7", true}, {"1.2.3", "1.2", false},
        {"1.2.3", "1.2.9", true},   {"1.0.0", "", true},       {"1.0.0", "beta", false},
        {"beta", "beta", true},     {"1.10", "1.9", false},
    };
    for (const auto& [own, newest, acceptable] : cases)
        EXPECT_EQ(VersionController::isAcceptable(own, newest), acceptable) << own << newest;
}

/// Over real HTTP, with a watch on the end of each transfer.
struct VersionTest : ShellTest {
    struct WatchedHttp final : Http {
        std::unique_ptr<HttpTransfer> send(const HttpRequest& request,
                                           Callbacks callbacks) override {
            waiting = true;
            const auto finished = [this, callbacks](const HttpReply& reply) {
                // Cleared before the reply is passed on, so a new request sent from within the
                // callback sets the flag again and is waited for as well.
                waiting = false;
                callbacks.finished(reply);
            };
            // Only the finished callback is forwarded; other callbacks of the caller are not
            // called through this wrapper.
            return real->send(request, {.finished = unowned(finished)});
        }

        std::unique_ptr<Http> real = Http::createDefault();
        bool waiting = false;
    };

    VersionTest() {
        switches.addVersionControll = true;
        // The server is a member and so already exists here. The address has to be in the settings
        // before the launch.
        folder.set("domain", server.url().toUtf8());
    }

    void serve(const QByteArray& body) { server.misbehave({.kind = Fault::Reply, .body = body}); }
    void startAndCheck() {
        http = &provideService<Http>(std::make_unique<WatchedHttp>());
        launch();
        awaitVerdict();
    }
    void comeBack() {
        // Only the change from inactive to active makes the application ask again, so it is sent
        // to the background first.
        service<Application>().setActive(false);
        service<Application>().setActive(true);
        awaitVerdict();
    }
    void awaitVerdict() {
        // The request must be under way already. Otherwise the wait would end at once and the test
        // would judge the state before the reply. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(http->waiting);
        ASSERT_TRUE(waitUntil([this] { return !http->waiting; }));
    }
    bool staysCovered() {
        advance(2000);
        return bool(find<Intro>());
    }

    StandInServer server{{.apiKey = "key", .receivedFolder = scratchPath("received")}};
    WatchedHttp* http = nullptr;
};

TEST_F(VersionTest, AnOutdatedVersionIsCoveredUntilTheServiceRelents) {
    startAndCheck();
    EXPECT_EQ(server.requests().at(0).body, R"({"AppId":"org.tavelin.survey"})");
    EXPECT_FALSE(staysCovered());
    open("a");

    serve(replyNaming("1.1.0"));
    comeBack();
    EXPECT_EQ(alert().shown,
              QStringList{"به‌روز کنید ID (org.tavelin.survey)، هر ID"});
    EXPECT_TRUE(staysCovered());
    EXPECT_TRUE(launcher().opened.isEmpty());
    // Two seconds have passed in staysCovered() and nothing was opened. By the third second the
    // store page opens by itself, and the tap opens it a second time, hence two entries.
    advance(1000);
    driver().tap(find("messages_page"));
    EXPECT_EQ(launcher().opened, QStringList(2, storePage));

    server.behave();
    comeBack();
    EXPECT_FALSE(staysCovered());
    // With the cover gone, a tap must no longer lead to the store, and the page from before is
    // still there.
    driver().tap({500, 400});
    EXPECT_EQ(launcher().opened.size(), 2);
    EXPECT_EQ(shownId(), "a");
}

// The service speaks one language, and the application knows what its notice means in each.
TEST_F(VersionTest, TheNoticeIsInTheLanguageShown) {
    const struct {
        const char* language;
        QString notice;
        QString shown;
    } cases[] = {
        {"fa", persianNotice, "به‌روز کنید ID (org.tavelin.survey)، هر ID"},
        {"en", persianNotice,
         "A new version of the application is available. Install it to go on working."},
        {"fa", "Update ID, any ID",
         "نسخهٔ تازه‌ای از برنامه آماده است. برای ادامهٔ "
         "کار "
         "آن "
         "را "
         "نصب "
         "کنید."},
    };
    startAndCheck();
    for (const auto& [language, notice, shown] : cases) {
        SCOPED_TRACE(shown.toStdString());
        Contents::lang().changeLanguage(language);
        // The fake alert keeps every text, so the list is emptied for each case.
        alert().shown.clear();
        serve(replyNaming("1.1.0", storePage, notice));
        comeBack();
        EXPECT_EQ(alert().shown, QStringList{shown});
    }
}

TEST_F(VersionTest, AVerdictThatIsWithdrawnAtOnceLeavesNoCover) {
    startAndCheck();
    advance(1000);
    serve(replyNaming("2.0.0"));
    comeBack();
    advanceFrames(5);
    server.behave();
    comeBack();
    EXPECT_FALSE(staysCovered());
    // Together with staysCovered() this makes four seconds, past the third second at which a
    // standing cover opens the store.
    advance(2000);
    EXPECT_TRUE(launcher().opened.isEmpty());
}

TEST_F(VersionTest, OfflineTheLastReadableReplyDecides) {
    // The device decides which address of the reply is used: here url_ios instead of url_android.
    options().device = DeviceProfile::IPad;
    server.misbehave({.kind = Fault::Offline});
    startAndCheck();
    EXPECT_FALSE(staysCovered());

    serve(replyNaming("2.0.0"));
    comeBack();
    EXPECT_TRUE(staysCovered());
    // This is not well-formed XML. It lifts the cover for now but does not replace the kept reply,
    // so the offline start below is covered again by 2.0.0.
    serve("<html>Please sign in<br>");
    comeBack();
    EXPECT_FALSE(staysCovered());

    restart(Ending::Crash);
    server.misbehave({.kind = Fault::Offline});
    startAndCheck();
    EXPECT_TRUE(staysCovered());
    advance(1000);
    EXPECT_EQ(launcher().opened, QStringList{"itms-apps://apps.example.org/1"});
}

TEST_F(VersionTest, AnIdThatIsNoVersionCoversNothingAndIsNotKept) {
    startAndCheck();
    // "NaN" and "Infinity" are included because a number parser may accept them, and "2.0.beta"
    // because only its last part is wrong.
    for (const char* id : {"v2", "abc", "NaN", "", "Infinity", "2.0.beta"}) {
        SCOPED_TRACE(id);
        serve(replyNaming(id));
        comeBack();
        EXPECT_FALSE(staysCovered());
    }
    restart(Ending::Crash);
    server.misbehave({.kind = Fault::Offline});
    startAndCheck();
    EXPECT_FALSE(staysCovered()) << "on a later start without a connection";
    EXPECT_TRUE(alert().shown.isEmpty());
}

TEST_F(VersionTest, OnlyAWebOrStoreAddressIsOpened) {
    startAndCheck();
    for (const char* address : {"file:///bin/sh", "tel:123", "javascript:x()", "", "market://x"}) {
        serve(replyNaming("2.0.0", address));
        comeBack();
        // Long enough for the store to open by itself, so an address missing from the list was
        // refused and not merely late.
        advance(3000);
    }
    EXPECT_EQ(launcher().opened, QStringList{"market://x"});
}

TEST_F(VersionTest, SkippedAnimationsSkipTheCheck) {
    ScriptedHttp& scripted = ScriptedHttp::install();
    folder.set("skipAnimations", "true");
    start();
    EXPECT_EQ(scripted.count(), 0);
}

} // namespace
} // namespace tavelin
