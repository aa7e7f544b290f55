/*
 * Checks the optional abilities of a list: rows that slide open over buttons, adding and updating
 * links, pulling to reload, paging, following the content's height, freezing and automatic
 * scrolling. Each is switched on by a call on the list, and the tests then look at how it gets
 * along with the others, with rows being dropped and rebuilt, and with owners that call back into
 * the list from its own callbacks.
 */
#include "ListTest.h"
#include "foundation/display/Obj.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/LinkItemButtons.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {
namespace {

class ListFeaturesTest : public ListTest {
protected:
    // The art adds a strip of buttons 100 wide to the sample list. That width is also how far an
    // open row moves: from x = 50 to -50.
    Ref<DynamicLinks> addSlidingList() {
        addArt(R"(<symbol name="SlidingList" symbol="TestList">
                    <clip class="contents.displayPages.LinkItemButtons">
                      <rect w="100" h="80" radius="corner" fill="error"/>
                    </clip>
                  </symbol>)");
        auto list = addList("SlidingList");
        list->setUp(numberedLinks(50));
        return list;
    }
    // A positive distance drags to the left. The extra second lets the row come to rest, open or
    // closed.
    void slide(int index, double distance) {
        const QPointF from = row(index)->getBounds().center();
        driver().drag(from, from - QPointF(distance, 0), 200);
        advance(1000);
    }
};

TEST_F(ListFeaturesTest, RowSlidesOpenAndItsButtonsTakeTaps) {
    addSlidingList();
    driver().press({300, 160});
    // 60 pixels of travel shift the row by 10, so the first 50 do not move it. By that measure the
    // release at 90 leaves it 40 open, less than half of the strip, and it closes again. The slide
    // of 120 below gets to 70 and opens.
    driver().moveTo({240, 160});
    EXPECT_NEAR(row(1)->x(), 40, 0.01);
    driver().release({210, 160});
    advance(1000);
    EXPECT_NEAR(row(1)->x(), 50, 0.01);

    slide(1, 120);
    EXPECT_NEAR(row(1)->x(), -50, 0.01);
    // The open row ends at x = 450, so this point shows the strip behind it.
    EXPECT_EQ(colorAt({500, 160}), 0xD92C5CU);
    int buttonTaps = 0;
    Obj::setButton(find<LinkItemButtons>(), {this, [&] { ++buttonTaps; }});
    driver().tap(QPointF(500, 160));
    EXPECT_EQ(buttonTaps, 1);

    // Opening row 2 closes row 1. The first tap on the open row just closes it, and a tap after
    // that selects.
    slide(2, 120);
    EXPECT_NEAR(row(1)->x(), 50, 0.01);
    driver().tap(QPointF(300, 260));
    EXPECT_TRUE(selected.isEmpty());
    advance(1000);
    driver().tap(QPointF(300, 260));
    EXPECT_EQ(selected, QStringList("2"));
}

TEST_F(ListFeaturesTest, ListScrollsAfterASlideAndTheOpenRowComesBackClosed) {
    const auto list = addSlidingList();
    slide(1, 120);
    const Weak<LinkItemButtons> buttons = find<LinkItemButtons>();
    // Scrolling far away destroys the open row together with its buttons, and the row built later
    // for the same index starts closed.
    list->setAbsolutePose(NaN, -3000);
    advanceFrames(1);
    EXPECT_FALSE(buttons);
    list->scrollReset();
    advanceFrames(1);
    EXPECT_EQ(row(1)->x(), 50);

    driver().drag({300, 360}, {300, 60}, 1000);
    EXPECT_LT(list->getScrollPositionY(), -250);
}

TEST_F(ListFeaturesTest, ASlideLeavesAFrozenListFrozenAndItsButtonsFollowARestack) {
    const auto list = addSlidingList();
    list->freezeScroll();
    slide(1, 120);
    // With gaps of 40, row 1 moves to 40 + 80 + 40 = 160, and its open strip has to move with it.
    list->changeDeltaXY(NaN, 40);
    list->updateLinksPosition();
    EXPECT_EQ(find<LinkItemButtons>()->y(), 160);
    EXPECT_EQ(row(1)->y(), 160);

    driver().drag({300, 360}, {300, 60}, 1000);
    EXPECT_EQ(list->getScrollPositionY(), 0);
}

TEST_F(ListFeaturesTest, AddedLinksReplaceTheEmptyClipAndAnUpdateReachesEveryRow) {
    const auto list = addList();
    list->setUp(numberedLinks(0));
    list->addLink(numberedLinks(40).links1);
    EXPECT_FALSE(find("no_link_mc"));
    // Row 0 is off the display when its record changes, so the new id can reach it only through
    // the stored links when it is rebuilt.
    list->setAbsolutePose(NaN, -3000);
    advanceFrames(1);

    PageData renamed = numberedLinks(40);
    renamed.links1[0].id = "new";
    list->update(renamed);
    list->scrollReset();
    advanceFrames(1);
    driver().tap(row(0));
    EXPECT_EQ(selected, QStringList("new"));
}

TEST_F(ListFeaturesTest, PullToReloadFiresOnceForEachFullPull) {
    addArt(R"(<symbol name="Winder" frames="10"><rect x="-40" y="-40" w="80" h="80"/></symbol>)");
    const auto list = addList();
    int reloads = 0;
    list->addEventListener(DynamicLinks::RELOAD_REQUIRED, this, [&] { ++reloads; });
    list->setUp(numberedLinks(1));
    const auto indicator = ArtLibrary::create<MovieClip>("Winder");
    list->addReloadFeature(indicator);
    // Centred over the 600 and half its height of 80 above the top edge, so it is out of sight
    // until the list is pulled.
    EXPECT_EQ(indicator->position(), QPointF(300, -40));

    const auto pullTo = [&](double distance) {
        advanceFrames(1);
        QPointF finger(300, 20);
        driver().press(finger);
        // Pulls by the list's own position and not by the finger's, since the two need not move
        // alike. The bound on the finger ends the loop if the list stops following.
        while (list->getScrollPositionY() < distance && finger.y() < 700) {
            driver().moveTo(finger += QPointF(0, 2));
            advanceFrames(1);
        }
        advance(300);
        return finger;
    };
    // 44 is a little over half of the indicator's 80, so its timeline stands at frame 5 or 6 of
    // 10. Letting go here reloads nothing and rewinds it.
    QPointF finger = pullTo(44);
    EXPECT_NEAR(indicator->currentFrame(), 5.5, 0.5);
    driver().release(finger);
    settle();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(indicator->currentFrame(), 1);

    for (const int expected : {1, 2}) {
        driver().release(pullTo(200));
        advanceFrames(2);
        // A touch elsewhere on the stage, while the list is still on its way back, must not count
        // as another release.
        driver().tap(QPointF(900, 700));
        settle();
        EXPECT_EQ(reloads, expected);
    }
}

TEST_F(ListFeaturesTest, PagingAddsRowsUntilThereAreNoMore) {
    const auto list = addList();
    const auto spinner = ArtLibrary::create<MovieClip>("Spinner");
    int requests = 0;
    list->canGetMore({this, [&] { ++requests; }}, spinner);
    list->setUp(numberedLinks(12));
    const auto flingToTheEnd = [&] {
        for (int fling = 0; fling < 3; ++fling)
            driver().drag({300, 380}, {300, 20}, 100);
        settle();
    };
    EXPECT_EQ(requests, 0);
    flingToTheEnd();
    // Three flings reach the end but make one request: the list waits for an answer before asking
    // again.
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(spinner->stage() && spinner->visible());
    // The spinner sits right below the content, which is 12 * 100 + 20 = 1220 tall.
    EXPECT_EQ(spinner->position(), QPointF(300, 1220));

    list->addLink(numberedLinks(10).links1);
    advanceFrames(1);
    EXPECT_FALSE(spinner->visible());
    EXPECT_TRUE(row(12));

    list->noMoreLinks();
    flingToTheEnd();
    EXPECT_EQ(window().second, 21);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(spinner->visible());
}

TEST_F(ListFeaturesTest, OwnerMayAnswerTheRequestForMoreAtOnce) {
    const auto list = addList();
    // The owner adds one link from inside the request, so the list asks again and again until the
    // rows reach past the range it keeps built, up to row 7.
    list->canGetMore({this, [&] { list->addLink(numberedLinks(1).links1); }}, nullptr);
    list->setUp(numberedLinks(1));
    settle();
    EXPECT_EQ(window(), std::pair(0, 7));

    // Here the answer is a whole setUp nested in the one that asked. The inner one must win, which
    // the scrolling below shows: a single row would have nowhere to go.
    list->canGetMore({this, [&] { list->setUp(numberedLinks(30)); }}, nullptr);
    list->setUp(numberedLinks(1));
    driver().drag({300, 360}, {300, 60}, 1000);
    EXPECT_LT(list->getScrollPositionY(), -250);
}

TEST_F(ListFeaturesTest, UpdateKeepsTheRowsUnlessTheirNumberChanges) {
    const auto list = addList();
    PageData page = numberedLinks(50);
    list->update(page);
    const Ref<LinkItem> first = row(0);
    // Row 0 is on display and is refreshed in place, as the same object. Row 40 is not built yet
    // and takes the new name when it is.
    page.links1[0].name = page.links1[40].name = "changed";
    list->update(page);
    EXPECT_EQ(row(0), first);
    EXPECT_EQ(find<TitleText>()->title(), "changed");
    list->setAbsolutePose(NaN, -4000);
    advanceFrames(1);
    EXPECT_EQ(row(40)->myLinkData->name, "changed");

    list->update(numberedLinks(3));
    EXPECT_EQ(window(), std::pair(0, 2));
}

TEST_F(ListFeaturesTest, ListThatFollowsItsContentIsScrolledByItsOwner) {
    const auto list = addList();
    list->set_dynamicHeigh();
    list->setUp(numberedLinks(30));
    // A list as tall as its content has no hidden part, so it builds every row: 30 * 100 + 20 =
    // 3020.
    EXPECT_EQ(window(), std::pair(0, 29));
    EXPECT_EQ(list->height(), 3020);

    // The outer scroller moves the list itself, so y changes here while the set of rows does not.
    const auto scroller =
        make<ScrollKV>(list, QRectF(0, 0, 600, 400), ScrollOptions{.FreeScrollOnTarget_TD = true});
    driver().drag({300, 380}, {300, 20}, 150);
    settle();
    EXPECT_LT(list->y(), -1000);
    EXPECT_EQ(window(), std::pair(0, 29));
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(ListFeaturesTest, FreezeAndAutoScrollOutlastASetUp) {
    const auto list = addList();
    list->setUp(numberedLinks(50, "page"));
    list->lockScroll(0, -300);
    list->freezeScroll();
    list->activateAtoScroll(0.5);
    // Filling the list again must not undo the three calls above: the place stays at -300, the
    // drag is ignored, and the automatic scrolling waits until the freeze is lifted.
    list->setUp(numberedLinks(50, "page"));
    driver().drag({300, 360}, {300, 60}, 300);
    EXPECT_EQ(list->getAbsolutePose(), QPointF(0, -300));

    list->freezeScroll(false);
    advance(1000);
    EXPECT_LT(list->getScrollPositionY(), -350);
}

} // namespace
} // namespace tavelin
