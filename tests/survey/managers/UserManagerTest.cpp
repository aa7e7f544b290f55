/*
 * Signs members in and out against a scripted server and checks which events are raised, what
 * survives the end of a run, and where secrets are stored. A test launches, attaches its
 * listeners, lets the server answer or fail, then compares the text from takeHeard() with the
 * expected events in order. Persistence is checked by ending the run and launching again, in
 * places with Ending::Crash, so that nothing depends on an orderly end. The later tests search
 * logs and stored files for the password and the member's ids, and follow those secrets into the
 * credential store.
 */
#include "foundation/storage/GlobalStorage.h"
#include "runtime/io/CredentialStore.h"
#include "runtime/io/Credentials.h"
#include "runtime/io/KeyValueStore.h"
#include "support/ChildRun.h"
#include "survey/SurveyTest.h"

#include <QDirIterator>
#include <QStringEncoder>

namespace tavelin {

namespace {

class UserManagerTest : public SurveyTest {
protected:
    // Looked up anew on each call, so a test that has relaunched does not go on with a manager
    // taken before.
    static Ref<UserManager> users() { return Manager::userManager(); }

    // Launching comes first because the listeners are attached to the manager that users() returns
    // at that moment.
    void launchAndListen() {
        launch();
        listen(*users(), {UserEvent::LOGGED_IN, UserEvent::LOGGED_OUT, UserEvent::LOGIN_FAILD,
                          ConnectionEvent::CONNECTION_FAILD, MessageEvent::MESSAGES_UPDATED});
    }

    // Looks for the three secrets in the log and in the files below the storage folder, hidden
    // ones and subfolders included. Call it after the run has ended, as the callers do, so that
    // saves still waiting are on disk.
    void expectSecretsNowhereInTheClear() {
        for (const QString secret : {password, uId, uIdAuth}) {
            EXPECT_FALSE(log().contains(secret)) << qPrintable(secret);
            QDirIterator files(options().storageDir, QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            // An empty folder would pass the search without proving anything. The assertion leaves
            // this helper only, not the test that called it.
            ASSERT_TRUE(files.hasNext());
            while (files.hasNext()) {
                const QByteArray content = File(files.next()).read() + files.filePath().toUtf8();
                // Text saved straight from a QString is UTF-16, which a search for UTF-8 bytes
                // would miss: "a" is 61 in UTF-8, 61 00 in little endian and 00 61 in big endian.
                for (const auto encoding :
                     {QStringEncoder::Utf8, QStringEncoder::Utf16LE, QStringEncoder::Utf16BE})
                    EXPECT_FALSE(content.contains(QByteArray(QStringEncoder(encoding)(secret))))
                        << qPrintable(secret) << " in " << qPrintable(files.filePath());
            }
        }
    }
};

TEST_F(UserManagerTest, ASignInLastsUntilTheSignOut) {
    launchAndListen();
    EXPECT_TRUE(users()->userName().isNull());
    signIn();
    EXPECT_EQ(takeHeard(), "LOGGED_IN MESSAGES_UPDATED");
    EXPECT_EQ(users()->userProfile()->Member->Firstname, "مریم");

    // The crash shows that the sign-in was stored when it happened, not at an orderly end.
    relaunch(Ending::Crash);
    EXPECT_TRUE(users()->isLoggedIn());
    EXPECT_EQ(users()->passWord(), password);
    users()->logoutUser(false);

    relaunch(Ending::Crash);
    EXPECT_FALSE(users()->isLoggedIn());
    // The name outlives the sign-out although the member is no longer logged in.
    EXPECT_EQ(users()->userName(), "maryam");
    EXPECT_EQ(users()->passWord(), "");
    EXPECT_EQ(users()->uniqueId(), "");
    EXPECT_EQ(http->count(""), 0);
}

// Separates a refusal by the server from a server that cannot be reached. A refusal raises
// LOGIN_FAILD and then LOGGED_OUT; being offline raises CONNECTION_FAILD alone.
TEST_F(UserManagerTest, FailedSignIns) {
    launchAndListen();
    signIn("maryam", "wrong");
    EXPECT_EQ(takeHeard(), "LOGIN_FAILD LOGGED_OUT");
    EXPECT_EQ(users()->userName(), "maryam");
    EXPECT_EQ(users()->passWord(), "");
    signIn("sara", "zemestan1403");
    EXPECT_EQ(takeHeard(), "LOGIN_FAILD LOGGED_OUT");

    server.misbehave({Fault::Offline});
    signIn();
    EXPECT_EQ(takeHeard(), "CONNECTION_FAILD");
    // Nobody has judged this password, so losing the connection must not discard it.
    EXPECT_EQ(users()->passWord(), password);

    server.behave();
    // The pieces are set up by hand here instead of through launch(), so that the service key
    // stays unset. The server behaves and the password is right, and still nobody gets signed in.
    restart();
    http = &WatchedHttp::install();
    Contents::setUp({.loadConfigFile = true});
    Manager::setUp(domain);
    signIn();
    EXPECT_FALSE(users()->isLoggedIn()) << "without the service key";
}

TEST_F(UserManagerTest, AReplyWithoutAMemberSignsNobodyInAndSpoilsNothing) {
    launchAndListen();
    signIn();
    users()->logoutUser();
    // Optional, so that a round without any event differs from an event that carries false.
    std::optional<bool> serverAnswered;
    users()->addEventListener(
        ConnectionEvent::CONNECTION_FAILD, this,
        [&](const ConnectionEvent& event) { serverAnswered = event.serverAnswered; });
    // Ids that would break the headers of every later request, or name stored entries oddly.
    for (const char* model :
         {"{}", "null", R"({"Member":{"UId":null,"UIdAuth":null}})", R"({"Member":null})",
          R"({"Member":{"UId":"a\r\nX-Injected: 1","UIdAuth":"b"}})",
          R"({"Member":{"UId":"a","UIdAuth":"b\n"}})", R"({"Member":{"UId":"a b","UIdAuth":"b"}})",
          R"({"Member":{"UId":"../a","UIdAuth":"b\u0000"}})"}) {
        // Drops what the sign-in and sign-out before the loop raised, so the check below sees this
        // round alone.
        takeHeard();
        answerWith("members/signin", model);
        signIn("reza", "guess");
        // Only a failure envelope says that the password is wrong.
        EXPECT_EQ(takeHeard(), "CONNECTION_FAILD") << model;
        // A model that names no record at all is not taken for the server's word.
        EXPECT_EQ(std::exchange(serverAnswered, std::nullopt), QByteArray(model).contains("Member"))
            << model;
        EXPECT_FALSE(users()->isLoggedIn());
    }
    server.behave();
    // A proper sign-in afterwards must get member 2 and that member's single message, with nothing
    // left from the first member or the bad replies.
    signIn("reza", "paeez1404");
    ASSERT_EQ(users()->getMessages().size(), 1);
    EXPECT_EQ(users()->getMessages()[0]->MemberId, 2);
}

// Error statuses, web pages, broken text and a model of the wrong type all count as a lost
// connection and keep the password. Only the last reply, a real failure envelope, is a refusal.
TEST_F(UserManagerTest, OnlyTheServersFailureEnvelopeSaysThatThePasswordIsWrong) {
    launchAndListen();
    const Fault replies[] = {
        {.kind = Fault::Reply, .endpoint = "members/signin", .status = 500, .body = "Internal"},
        {.kind = Fault::Reply, .endpoint = "members/signin", .status = 502, .body = "{}"},
        {Fault::ErrorPage, "members/signin"},
        {Fault::Portal, "members/signin"},
        {.kind = Fault::Reply, .endpoint = "members/signin", .body = "oops"},
        {.kind = Fault::Reply, .endpoint = "members/signin", .body = "<p>Bad gateway</p>"},
        {.kind = Fault::Reply,
         .endpoint = "members/signin",
         .body = R"({"error":false,"model":7})"},
    };
    for (const Fault& reply : replies) {
        SCOPED_TRACE(testing::Message() << reply.kind << " " << reply.body.constData());
        // Clears the previous fault first, so that each reply is tried on its own.
        server.behave();
        server.misbehave(reply);
        signIn();
        EXPECT_EQ(takeHeard(), "CONNECTION_FAILD");
        EXPECT_EQ(users()->passWord(), password);
    }
    server.behave();
    server.misbehave({Fault::Failure, "members/signin", 1, 500});
    signIn();
    EXPECT_EQ(takeHeard(), "LOGIN_FAILD LOGGED_OUT");
}

TEST_F(UserManagerTest, OnlyAuthenticationCodesSignOut) {
    launchAndListen();
    // Codes 3, 4, 5 and 9 end the session; the other codes up to 11 leave it alone. The password
    // stays in both cases.
    for (int code = 1; code <= 11; ++code) {
        server.behave();
        // Signs in again in each round, because the code before may have signed the member out.
        signIn();
        server.misbehave({.kind = Fault::Failure, .code = code});
        Manager::todoManager()->startUpdating();
        settle();
        const bool signsOut = code == 3 || code == 4 || code == 5 || code == 9;
        EXPECT_EQ(users()->isLoggedIn(), !signsOut) << code;
        EXPECT_EQ(users()->passWord(), password);
        // From here only new requests count. After code 4 no list is asked for within five
        // seconds, while after code 6 it is asked for once more.
        http->forget();
        passSeconds(5);
        EXPECT_EQ(http->count("getmine"), signsOut ? 0 : 1) << code;
    }
}

TEST_F(UserManagerTest, MessagesAreAnnouncedOnceAndKeptForOfflineUse) {
    launchAndListen();
    EXPECT_TRUE(users()->getMessagesPageData().links1.empty());
    // Only the messages are unreachable, so the sign-in itself succeeds and LOGGED_IN is heard
    // without MESSAGES_UPDATED.
    server.misbehave({Fault::Offline, "Member/MessageGetMine"});
    signIn();
    server.behave();
    passSeconds(599);
    EXPECT_EQ(takeHeard(), "LOGGED_IN");
    // No messages are announced through second 599. After second 600 and one more explicit update
    // there must be a single announcement, not two.
    passSeconds(1);
    users()->updateMessages();
    settle();
    EXPECT_EQ(takeHeard(), "MESSAGES_UPDATED");

    // Goes offline before the relaunch, so the messages on the page can come only from what was
    // stored.
    server.misbehave({Fault::Offline});
    relaunch();
    const PageData page = users()->getMessagesPageData();
    ASSERT_EQ(page.links1.size(), 3);
    EXPECT_EQ(page.links1[0].dynamicData.as<MemberMessageViewModel>()->MemberMessageTypeCode, 2);
    EXPECT_TRUE(page.links1[2].dynamicData.as<MemberMessageViewModel>()->SubmissionDateTime);
}

TEST_F(UserManagerTest, SecretsStayOutOfLogsAndFiles) {
    launch(true);
    signIn();
    startForm();
    forms()->attachFileForCurrenQuestion("photo", "jpg", question(1));
    // With the server away the finished feedback cannot be sent and stays on the device, which
    // gives the search real data to look through.
    server.misbehave({Fault::Offline});
    forms()->StopFeedback(answers());
    Manager::todoManager()->startUpdating();
    passSeconds(61);
    // Makes sure the feedback was in fact stored; otherwise the search could pass for lack of
    // data.
    ASSERT_TRUE(GlobalStorage::load("id_trackerId2").isValid());
    restart();
    expectSecretsNowhereInTheClear();
}

// Puts the secrets where an earlier installation kept them, then launches. The launch must sign in
// with them, move them and delete the old password entry.
TEST_F(UserManagerTest, SecretsOfAnEarlierInstallationMoveToTheCredentialStore) {
    KeyValueStore::named("restFullCash").setValue("UId", uId);
    KeyValueStore::named("restFullCash").setValue("UIdAuth", uIdAuth);
    GlobalStorage::save("id_password", password);
    relaunch();
    EXPECT_TRUE(Manager::todoManager()->getTodoFromTodoId(11));

    // A crash right after the move must lose nothing: all three secrets are already in the
    // credential store.
    restart(Ending::Crash);
    EXPECT_EQ(
        storedCredentials(),
        (QMap<QString, QString>{{"UId", uId}, {"UIdAuth", uIdAuth}, {"id_password", password}}));
    EXPECT_FALSE(GlobalStorage::load("id_password").isValid());
    expectSecretsNowhereInTheClear();
}

TEST_F(UserManagerTest, ASignInLastsInTheRealCredentialStore) {
    // Outside the child run this just hands over to withKeyring() and returns. The rest of the
    // body runs in the child.
    if (!ChildRun::isChild())
        return ChildRun::withKeyring(scratchPath("home"));
    // The order matters: the real store has to be provided after the restart and before
    // Credentials::load() reads from it, and the launch needs the loaded credentials.
    const auto relaunchWithKeyring = [this] {
        restart();
        provideService<CredentialStore>(CredentialStore::createDefault());
        Credentials::load();
        launch();
        settle();
    };
    relaunchWithKeyring();
    signIn();
    relaunchWithKeyring();
    EXPECT_TRUE(Manager::todoManager()->getTodoFromTodoId(11));
    EXPECT_EQ(users()->passWord(), password);
    // The test before this one finds its secrets through storedCredentials(). Here it is empty, so
    // the sign-in did not come back by that way.
    EXPECT_TRUE(storedCredentials().isEmpty());
    users()->logoutUser();
    relaunchWithKeyring();
    EXPECT_FALSE(users()->isLoggedIn());
    expectSecretsNowhereInTheClear();
}

} // namespace

} // namespace tavelin
