/*
 * Checks how a page can hold back a page change until it lets go. The constructor leaves "b" on
 * show with the history "a b" and a guard set by that page. Links and back keys then reach the
 * guard's callback, which notes the id they lead to, and release() lets the held change go on.
 */
#include "foundation/display/Obj.h"
#include "shell/ShellTest.h"

namespace tavelin {
namespace {

struct GuardTest : ShellTest {
    GuardTest() {
        start();
        open("a", 0);
        open("b");
        guard();
    }

    void guard() {
        const auto ask = [this](AppEvent& held) {
            asked << held.myID;
            // Releases from within the question itself, before the held event has finished its
            // way.
            if (answersAtOnce)
                release();
        };
        page()->dispatchEvent(
            PageControllEvent(PageControllEvent::PREVENT_PAGE_CHANGING, {this, ask}, page()));
    }
    void release() { page()->dispatchEvent(PageControllEvent(PageControllEvent::LET_PAGE_CHANGE)); }
    /// The history, and then the page that is shown.
    QString state() {
        // Settling first gives a change that slipped past the guard time to show itself.
        settle();
        return trail() + ": " + shownId();
    }

    QStringList asked;
    bool answersAtOnce = false;
};

TEST_F(GuardTest, ALinkWaitsForTheRelease) {
    open("c");
    EXPECT_EQ(state(), "a b: b");
    EXPECT_EQ(asked, QStringList{"c"});
    EXPECT_TRUE(AppWithContent::permitionRequiredToChangePage());

    release();
    EXPECT_FALSE(AppWithContent::permitionRequiredToChangePage());
    EXPECT_EQ(state(), "a b c: c");
}

TEST_F(GuardTest, TheBackKeyPopsOnceHoweverOftenItWasHeld) {
    pressBack();
    pressBack();
    EXPECT_EQ(state(), "a b: b");
    // Both presses ask, but neither changes the history, so both lead to "a"; the release then
    // takes one step.
    EXPECT_EQ(asked, QStringList({"a", "a"}));
    release();
    EXPECT_EQ(state(), "a: a");
}

TEST_F(GuardTest, ThePageMayAnswerAtOnce) {
    answersAtOnce = true;
    pressBack();
    EXPECT_EQ(state(), "a: a");
}

TEST_F(GuardTest, AHeldLinkLeavesEarlierBackStepsAlone) {
    pressBack();
    open("c");
    // The last request counts: if the held back step were carried out too, "b" would be missing
    // from the history.
    release();
    EXPECT_EQ(state(), "a b c: c");

    pressBack();
    guard();
    open("messages_page");
    EXPECT_EQ(state(), "a b: b");
}

TEST_F(GuardTest, AReleaseWithNothingHeldOnlyEndsTheGuard) {
    release();
    EXPECT_EQ(state(), "a b: b");
    open("c");
    EXPECT_EQ(state(), "a b c: c");
}

TEST_F(GuardTest, TheGuardLapsesWithItsPage) {
    Obj::remove(page());
    // Called directly, since open() would send the link from the page that has just been removed.
    App::changePage("c");
    EXPECT_EQ(state(), "a b c: c");
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
} // namespace tavelin
