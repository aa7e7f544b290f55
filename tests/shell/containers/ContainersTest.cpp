/*
 * Follows pages, menus, scrolling and the bottom bar through page changes. Tests send links with
 * request() or open() and then read the journal, the current frames or the children of the
 * container. request() leaves the clock alone, so a test can step into the middle of a transition,
 * whereas open() waits until it has ended.
 */
#include "shell/ShellTest.h"
#include "shell/containers/PageManager.h"

#include <QCoreApplication>

namespace tavelin {
namespace {

using testing::ElementsAre;

struct ContainersTest : ShellTest {
    /// The frames that the page "animated" shows on its way in and out.
    std::vector<int> framesOfAVisit() {
        // Both links are needed: the first 60 ticks show the page coming in, and the next 60 show
        // it leaving, during which it is still the held page.
        start();
        std::vector<int> frames;
        for (const char* id : {"animated", "a"}) {
            request(id);
            for (int tick = 0; tick < 60; ++tick) {
                advanceFrames(1);
                if (shownId() == u"animated")
                    frames.push_back(page()->currentFrame());
            }
        }
        // Drops the repeats from ticks on which the page stood still, so the result holds the
        // steps of its motion.
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        return frames;
    }
};

TEST_F(ContainersTest, APageIsOutAndTheNextInWithin300Milliseconds) {
    start();
    open("a");
    request("b");
    advance(300);
    EXPECT_EQ(takeJournal(), "a made, a in, a gone, b made, b in");
}

TEST_F(ContainersTest, OfTwoQuickChangesOnlyTheSecondIsBuilt) {
    start();
    // Sends the second link from 0 to 6 frames after the first, while "a" is still leaving; "b"
    // must not be made at any of these gaps.
    for (int gap = 0; gap <= 6; ++gap) {
        open("a", 0);
        takeJournal();
        request("b");
        advanceFrames(gap);
        open("c");
        EXPECT_EQ(takeJournal(), "a gone, c made, c in") << gap;
    }
}

TEST_F(ContainersTest, APageWithFramesPlaysThemInAndOut) {
    const std::vector<int> frames = framesOfAVisit();
    EXPECT_GE(frames.size(), 19);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    // The way in runs to the label at frame 10 and the way out goes on from there to frame 20, so
    // the sequence rises throughout.
    EXPECT_EQ(frames.back(), 20);
}

TEST_F(ContainersTest, WithoutPageAnimationItStandsStill) {
    switches.animagePageContents = false;
    EXPECT_THAT(framesOfAVisit(), ElementsAre(1));
}

TEST_F(ContainersTest, APageThatFailsDoesNotTrapTheUser) {
    start();
    open("a");
    // The second value is a text the logged error must contain; an empty one means that no error
    // is expected.
    const std::pair<QString, QString> cases[] = {{"message", "the page complains"},
                                                 {"error", "Error happens :"},
                                                 {"unbuildable", "no such art"},
                                                 {"unknown", ""}};
    for (const auto& [id, logged] : cases) {
        open(id);
        const QStringList errors = takeErrors();
        EXPECT_EQ(errors.size(), logged.isEmpty() ? 0 : 1) << id.toStdString();
        EXPECT_TRUE(errors.join(' ').contains(logged));
        pressBack();
        EXPECT_EQ(shownId(), "a");
    }
}

TEST_F(ContainersTest, PagesOfOneMenuTypeShareTheMenu) {
    start();
    open("menu1");
    EXPECT_EQ(takeJournal(), "menu made, menu1 made, menu1 has menu, menu in, menu1 in");
    open("menu2");
    // The menu stays while the pages change, so the journal has no "menu made" or "menu gone"
    // here.
    EXPECT_EQ(takeJournal(), "menu1 gone, menu2 made, menu2 has menu, menu2 in");

    request("a");
    // Three frames are enough for the menu to stop being current, but not for it to be removed, so
    // the next link can still turn it back.
    advanceFrames(3);
    EXPECT_FALSE(App::currentMenu());
    open("menu1");
    EXPECT_TRUE(App::currentMenu()) << "a menu that turned back is current again";

    // The page survives a menu that cannot be built; the old menu leaves and no other takes its
    // place.
    open("badMenu");
    EXPECT_TRUE(takeJournal().contains("menu gone"));
    EXPECT_FALSE(App::currentMenu());
    EXPECT_EQ(shownId(), "badMenu");
}

TEST_F(ContainersTest, APageThatAsksForItScrolls) {
    start();
    open("long");
    driver().drag({700, 600}, {700, 300}, 300);
    settle();
    EXPECT_LT(page()->y(), -200);
    open("a");
    // A single child shows that the scrolling of "long" left nothing behind in the container.
    EXPECT_EQ(find<PageContainer>()->numChildren(), 1);
}

TEST_F(ContainersTest, TheBottomBarOffersBackOnlyWhenThereIsAWayBack) {
    start();
    const auto messages = find("messages_page");
    driver().tap(messages);
    settle();
    EXPECT_EQ(shownId(), "home") << "the bar is covered at home";

    // Level 0 makes "a" the whole history, so there is no earlier page and no back button.
    open("a", 0);
    EXPECT_FALSE(find("backButtonDispatcher"));
    for (const char* name : {"messages_page", "saved_forms_full_page", "backButtonDispatcher"}) {
        // Looked up anew in each pass, because the back button exists only once a second page is
        // in the history.
        driver().tap(find(name));
        settle();
    }
    EXPECT_EQ(trail() + ": " + shownId(), "a messages_page: messages_page");
    saveShot("shell-page");
}

TEST_F(ContainersTest, RestingRepaintsNothing) {
    start();
    for (const char* id : {"home", "a", "menu1", "home"}) {
        open(id);
        // Lets pending paints happen before the count is taken, or they would be counted as
        // repaints at rest.
        QCoreApplication::processEvents();
        const int before = view().paintCount();
        for (int tick = 0; tick < 120; ++tick) {
            advanceFrames(1);
            QCoreApplication::processEvents();
        }
        EXPECT_GT(before, 0);
        EXPECT_EQ(view().paintCount(), before) << id;
    }
}

} // namespace
} // namespace tavelin
