/*
 * Runs the shell with a PopMenu1 above its pages and checks which layer gets the back key, swipes
 * and taps, and when the rating question appears. DialogsTest puts the dialog's clip in place, and
 * RatingTest adds a limit of ten seconds with helpers that let time pass and press a button.
 * Switches, texts and the limit are set before the shell starts, so the counting tests call
 * startCounting() again after each restart.
 */
#include "runtime/core/Errors.h"
#include "runtime/host/Application.h"
#include "shell/ShellTest.h"
#include "shell/services/DeveloperPage.h"
#include "shell/services/RankingSystem.h"
#include "support/ScriptedHttp.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopButton.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {
namespace {

struct DialogsTest : ShellTest {
    DialogsTest() { onTop = "<clip symbol='PopMenu1'/>"; }
};

TEST_F(DialogsTest, ADialogKeepsTheBackKeyAndTheSwipeFromThePage) {
    switches.activateBackSwap = true;
    start();
    open("a");
    open("b");
    Hints::show("text", {.delyTime = 0});
    settle();
    // A drag of 240 units to the right, which the page could take as a step back because
    // activateBackSwap is on. The trail must still end in b, and the back key may close only the
    // hint.
    driver().drag({400, 330}, {640, 330}, 80);
    pressBack();
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(trail() + ": " + shownId(), "home a b: b");
}

TEST_F(DialogsTest, TheDeveloperPageOpensOverThePageAndLeadsToTheStore) {
    ScriptedHttp& http = ScriptedHttp::install();
    switches.addTheDeveloperPage = true;
    start();
    EXPECT_FALSE(log().contains("****"));
    open("a");
    open("developer_static_page");
    saveShot("shell-developer");
    EXPECT_EQ(trail() + ": " + shownId(), "home a: a");

    driver().tap(find("store_mc"));
    // No reply has come yet, so the first tap opens nothing. Once the request is answered, the
    // same tap opens the address that was asked for.
    EXPECT_TRUE(launcher().opened.isEmpty());
    http.last("/store/apps").reply("found");
    driver().tap(find("store_mc"));
    EXPECT_EQ(launcher().opened, QStringList{http.last("/store/apps").request.url});

    driver().tap(find("close_mc"));
    EXPECT_FALSE(PopMenu1::isOpen());
    open("developer_static_page");
    pressBack();
    EXPECT_FALSE(find<DeveloperPage>());
    EXPECT_EQ(shownId(), "a");
}

struct RatingTest : DialogsTest {
    // The values are used as positions in findAll<PopButton>(), so they must follow the order of
    // the dialog's buttons.
    enum Answer { Yes, Later, Never };

    RatingTest() { switches.activateRankSystem = true; }

    void startCounting() {
        RankingSystem::settings().requiredDurationTime = 10'000;
        start();
    }
    void addTexts() {
        folder.replace("Data/language.xml", "<texts>",
                       "<texts><later><fa>بعداً</fa></later>"
                       "<do_you_whant_to_rank><fa>امتیاز می دهید؟</fa></do_you_whant_to_rank>"
                       "<dont_remind_me_again><fa>دیگر نپرس</fa></dont_remind_me_again>");
    }
    bool asksWithin(int seconds) {
        advance(seconds * 1000LL);
        return PopMenu1::isOpen();
    }
    void answer(Answer button) {
        settle();
        saveShot("shell-rating");
        driver().tap(findAll<PopButton>().at(button));
    }
};

TEST_F(RatingTest, OnlyForegroundTimeCountsAndItAddsUpOverRuns) {
    addTexts();
    startCounting();
    EXPECT_FALSE(asksWithin(6));
    service<Application>().setActive(false);
    EXPECT_FALSE(asksWithin(20));

    restart(Ending::Crash);
    startCounting();
    // The 6 seconds before the crash count and the 20 in the background do not: 6 + 3 = 9 falls
    // short, and one more second reaches 10.
    EXPECT_FALSE(asksWithin(3));
    EXPECT_TRUE(asksWithin(1));
    answer(Later);
    // Later starts the count again from zero, so the full ten seconds must pass once more.
    EXPECT_FALSE(asksWithin(9));
    EXPECT_TRUE(asksWithin(1));

    answer(Yes);
    EXPECT_EQ(launcher().opened, QStringList{"market://details?id=org.tavelin.survey"});
    restart();
    startCounting();
    EXPECT_FALSE(asksWithin(12));
}

TEST_F(RatingTest, NeverMeansNever) {
    addTexts();
    startCounting();
    ASSERT_TRUE(asksWithin(10));
    answer(Never);
    restart();
    startCounting();
    EXPECT_FALSE(asksWithin(12));
}

TEST_F(RatingTest, MissingPartsAreNamedAndTheApplicationStillReachesHome) {
    // addTexts() is left out on purpose: the missing text is reported, but the start goes through.
    start();
    EXPECT_TRUE(takeErrors().join(' ').contains("<dont_remind_me_again>"));
    EXPECT_TRUE(root->appIsReady());

    restart();
    onTop.clear();
    EXPECT_THROW(launch(), TextMessage);
}

} // namespace
} // namespace tavelin
