#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/shaping/UnicodeStatic.h"
#include "foundation/dates/LocalDate.h"
#include "screens/ScreensTest.h"
#include "screens/elements/CurrentDate.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/elements/UserButton.h"
#include "support/Printers.h"
#include "support/ScopedZone.h"
#include "widgets/fields/PopField.h"

namespace tavelin {

namespace {

class SignInTest : public ScreensTest {
protected:
    // Looked up anew on each call, since the panel comes and goes. Null while it does not show,
    // which some tests use as their check.
    Ref<PopField> user() { return find<PopField>("user_mc"); }
    Ref<PopField> password() { return find<PopField>("pass_mc"); }
    static bool isMarked(const Ref<PopField>& field) {
        return field->getChildByName<MovieClip>("back_mc")->currentFrame() == 2;
    }
};

TEST_F(SignInTest, MarksEmptyFieldsAndSendsNothing) {
    launch();
    tapText("ورود");
    EXPECT_TRUE(isMarked(user()) && isMarked(password()));

    typeInto(user(), "maryam");
    tapText("ورود");
    saveShot("sign-in-marked");
    EXPECT_FALSE(isMarked(user()));
    EXPECT_TRUE(isMarked(password()));
    EXPECT_EQ(http->count("signin"), 0);
}

TEST_F(SignInTest, TellsOfAWrongPasswordAndOfNoConnectionAndThenLetsTheMemberIn) {
    launch();
    signIn("maryam", "wrong");
    saveShot("sign-in-refused");
    EXPECT_TRUE(dialogShows("user_name_or_pass_is_wrong"));
    tapDialogButton("back");
    EXPECT_EQ(user()->text(), "maryam");

    server.misbehave({.kind = Fault::Offline});
    signIn();
    EXPECT_TRUE(dialogShows("no_internet"));
    tapDialogButton("back");

    // The server answers, but with ids that no request could carry: the connection is not to blame.
    server.misbehave(
        {.kind = Fault::Reply,
         .endpoint = "members/signin",
         .body = R"({"error":false,"model":{"Member":{"UId":"a\r\nX: 1","UIdAuth":"b"}}})"});
    // The raw string leaves \r\n as JSON escapes, so the parsed UId holds a line break.
    signIn();
    saveShot("sign-in-reply-unusable");
    EXPECT_TRUE(dialogShows("sign_in_reply_unusable"));
    tapDialogButton("back");

    server.behave();
    // `tapNamed` would settle and miss the moment when the spinner stands in for the panel. The
    // fields still hold what `signIn` typed last.
    driver().tap(find("login_mc"));
    saveShot("sign-in-busy");
    EXPECT_FALSE(user() || find("login_mc"));
    EXPECT_TRUE(find<PreLoaderClass>()->isPlaying());
    waitForPage("dashboard_page");
    // One request for each attempt: the wrong password, no connection, the unusable reply and the
    // success.
    EXPECT_EQ(http->count("signin"), 4);
}

TEST_F(SignInTest, ADisabledAccountIsToldSoAndNotThatItsPasswordIsWrong) {
    const auto envelope = [](int code, const char* messages) {
        return QStringLiteral(R"({"error":true,"exceptionType":%1,"model":null,"msgs":%2})")
            .arg(code)
            .arg(messages)
            .toUtf8();
    };
    const struct {
        QByteArray language;
        std::optional<QByteArray> reply;
        /// A text id, or the text itself.
        QString told;
    } cases[] = {
        // The stand-in's own refusal, with its message.
        {"fa", std::nullopt, "این حساب کاربری غیرفعال است."},
        {"fa", envelope(2, "[]"), "member_is_disabled"},
        {"fa", envelope(2, R"([{"Type":1,"Message":"  "}])"), "member_is_disabled"},
        {"fa", envelope(1, R"([{"Type":1,"Message":"غیرفعال"}])"), "user_name_or_pass_is_wrong"},
        {"en", envelope(2, "[]"), "This account has been disabled."},
        // The server speaks one language; the application knows the state in each.
        {"en", std::nullopt, "This account has been disabled."},
        {"fa", envelope(2, R"([{"Type":1,"Message":"This account is disabled."}])"),
         "member_is_disabled"},
        {"en", envelope(1, "[]"), "The user name or password is wrong."},
    };
    bool launched = false;
    int shots = 0;
    for (const auto& [language, reply, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        // The file holds the language of the round before, so both are tried. With "en" wanted
        // after "fa", the first turn writes "en" and the second leaves it so.
        for (const QByteArray other : {"fa", "en"})
            folder.replace("Data/config.xml", "<defaultlang>" + other + "</defaultlang>",
                           "<defaultlang>" + language + "</defaultlang>");
        std::exchange(launched, true) ? relaunch() : launch();
        if (reply)
            server.misbehave({.kind = Fault::Reply, .endpoint = "members/signin", .body = *reply});
        signIn("sara", "zemestan1403");
        saveShot(QStringLiteral("sign-in-refused-%1-%2").arg(language).arg(++shots));
        EXPECT_TRUE(dialogShows(told));
        tapDialogButton("back");
        EXPECT_EQ(user()->text(), "sara");
        // Otherwise a following case without a reply of its own would get this one.
        server.behave();
    }
}

TEST_F(SignInTest, StartsOnTheDashboardInPersianEvenWithoutAConnection) {
    launchAndSignIn();
    Contents::lang().changeLanguage("en");
    server.misbehave({.kind = Fault::Offline});
    relaunch();
    EXPECT_EQ(barTitle(), "داشبورد");
    EXPECT_FALSE(find("backButtonDispatcher"));
    openTodo(11);
    EXPECT_TRUE(shows("10"));
}

TEST_F(SignInTest, TheLockAsksAndKeepsOnlyTheUserName) {
    launchAndSignIn();
    openTodo(11);
    tap(find<UserButton>());
    saveShot("lock");
    EXPECT_TRUE(dialogShows("are_you_sure_to_lock"));
    tapDialogButton("no");
    EXPECT_EQ(pageId(), "form_detail_page");

    tap(find<UserButton>());
    tapDialogButton("yes");
    waitForPage("home");
    EXPECT_EQ(user()->text(), "maryam");
    EXPECT_EQ(password()->text(), "");
    pressBack();
    EXPECT_EQ(pageId(), "home");

    signIn("reza", "paeez1404");
    waitForPage("dashboard_page");
    openTodo(12);
}

TEST_F(SignInTest, TheLockDoesNothingDuringAnInterview) {
    launchAndSignIn();
    openTodo(13);
    startForm();
    tap(find<UserButton>());
    EXPECT_FALSE(dialogShows("are_you_sure_to_lock"));

    pressBack();
    // Leaving the form asks first and leads to the detail page, where the demo starts. In a demo
    // the lock does ask.
    tapDialogButton("yes");
    startDemo();
    tap(find<UserButton>());
    EXPECT_TRUE(dialogShows("are_you_sure_to_lock"));
}

TEST_F(SignInTest, ASignOutByTheServerKeepsBothFields) {
    launchAndSignIn();
    // Code 4 in answer to the list signs the member out. Unlike the lock, this keeps the password,
    // so the button alone is enough to come back.
    server.misbehave({.kind = Fault::Failure, .endpoint = "feedback/todo/getmine", .code = 4});
    tapNamed("refresh_mc");
    waitForPage("home");
    EXPECT_EQ(password()->text(), "bahar1404");

    server.behave();
    tapNamed("login_mc");
    waitForPage("dashboard_page");
    openTodo(13);
}

TEST_F(SignInTest, ASignOutInTheFrameOfTheSignInBringsTheFormBack) {
    launch();
    typeInto(user(), "maryam");
    typeInto(password(), "bahar1404");
    driver().tap(find("login_mc"));
    // `pageId` is the page asked for last, so this holds before the dashboard has come in.
    // `waitForPage` would settle and let that moment pass.
    ASSERT_TRUE(waitUntil([] { return pageId() == u"dashboard_page"; }));
    Manager::userManager()->logoutUser(false, false);
    waitForPage("home");
    EXPECT_TRUE(user());
}

TEST_F(SignInTest, TheDateFollowsTheServerOnceItAnswers) {
    const ScopedZone zone("UTC");
    server.misbehave({.kind = Fault::Offline, .endpoint = "SignIn/CurrentDate"});
    launchAndSignIn();
    const auto showsDay = [this](const QString& day) {
        return find<CurrentDate>()->title() == day + "  " + UnicodeStatic::convert("امروز");
    };
    EXPECT_TRUE(showsDay("1402/8/23"));

    server.behave();
    server.edit([](SurveyService& service) {
        service.fixedDate = QDateTime::fromString("2026-03-20T23:58:30Z", Qt::ISODate);
    });
    // After the failure at the start, the date is not there 590 seconds on, but it is after 600.
    pass(590'000);
    EXPECT_FALSE(LocalDate::isUpdated());
    pass(10'000);
    EXPECT_TRUE(showsDay("1404/12/29"));
    // The server said 23:58:30, so midnight comes 90 seconds later and 150 seconds pass it by
    // about a minute. The server's date is fixed, so it is the application's own clock that goes
    // from 1404/12/29 to 1405/1/1.
    pass(150'000);
    EXPECT_TRUE(showsDay("1405/1/1"));
}

TEST_F(SignInTest, AServerDateOutsideTheYears1900To2100LeavesTheClockAlone) {
    // In a zone east of UTC, the last date below, 2100-12-31T23:00Z, would already fall in 2101.
    const ScopedZone zone("UTC");
    // The last two lie just outside the range: one second before 1900, and the first instant of
    // 2101.
    for (const char* date : {"0001-01-01T00:00:00", "9999-12-31T23:59:59+14:00",
                             "1899-12-31T23:59:59Z", "2101-01-01T00:00:00Z"}) {
        SCOPED_TRACE(date);
        server.misbehave({.kind = Fault::Reply,
                          .endpoint = "SignIn/CurrentDate",
                          .body = QByteArray(R"({"error":false,"model":")") + date + "\"}"});
        relaunch();
        pass(1000);
        EXPECT_FALSE(LocalDate::isUpdated());
        EXPECT_EQ(LocalDate::date(), Date::now());
        EXPECT_TRUE(log().contains("The clock keeps its last correction"));
    }
    server.behave();
    server.edit([](SurveyService& service) {
        service.fixedDate = QDateTime::fromString("2100-12-31T23:00:00Z", Qt::ISODate);
    });
    relaunch();
    pass(1000);
    EXPECT_EQ(LocalDate::date().local().fullYear, 2100);
}

TEST_F(SignInTest, TheBarsKeepToTheEdgesOfAWideScreen) {
    // At a height of 768 the stage keeps its scale and its 1024 units of width in the middle. The
    // other 512 are shared by both sides, so the screen runs from -256 to 1280, the edges used
    // below.
    options().size = {1536, 768};
    launchAndSignIn();
    openTodo(11);
    EXPECT_NEAR(find("top_right_menu_css")->getBounds().right(), 1280 - 30, 1);
    EXPECT_NEAR(find<CurrentDate>()->getBounds().left(), -256 + 30, 1);
    EXPECT_NEAR(find("backButtonDispatcher")->getBounds().right(), 1280 - 8, 1);
    EXPECT_NEAR(find<UserButton>()->getBounds().left(), -256 + 14, 1);
}

} // namespace

} // namespace tavelin
