/*
 * Checks how a list lays out its rows, which of them it builds, how it scrolls and what it
 * remembers. The fixture supplies a list of 600 by 400 whose rows are 500 by 80 with gaps of 20,
 * so row n starts at 20 + 100 * n. Tests fill it through setUp, move it by finger or by
 * setAbsolutePose, let frames pass so that rows are built and dropped, and then read the rows by
 * index. Taps on rows end up in the fixture's list of selected ids.
 */
#include "ListTest.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Bitmap.h"
#include "widgets/lists/DynamicLinksNoList.h"
#include "widgets/scroll/ScrollKV.h"

#include <QCoreApplication>

namespace tavelin {
namespace {

using DynamicLinksTest = ListTest;

TEST_F(DynamicLinksTest, NeedsASampleRow) {
    // "ListView" by itself has no row clip inside, and creating the list is enough to throw; setUp
    // is not reached.
    EXPECT_THROW(addList("ListView"), TextMessage);
}

TEST_F(DynamicLinksTest, EmptyListSaysSoUntilItHasLinks) {
    const auto list = addList();
    list->setUp(numberedLinks(3));
    list->setUp({});
    advanceFrames(2);
    // Compares the whole child list, so a row left over from the three links would fail here too.
    EXPECT_EQ(list->children(), std::vector<Ref<DisplayObject>>{find<DynamicLinksNoList>()});
    saveShot("list-empty");

    PageData page = numberedLinks(5);
    page.links1[0].name = "سلامت خانوار-پرسشنامه سرپرست";
    page.links1[1].name = "سلامت خانوار-بهداشت دهان و دندان کودکان زیر 12 سال";
    list->setUp(page);
    EXPECT_FALSE(find<DynamicLinksNoList>());
    saveShot("list");
}

TEST_F(DynamicLinksTest, RowsArePlacedByTheLayoutAndStayThereWhenRestacked) {
    // The two parameters move the list's area relative to its origin. With y0 at -400 the area
    // lies above the origin and the rows stack upwards; with x0 at -600 they run to the left.
    addArt(R"(<symbol name="Tiles" class="contents.displayPages.DynamicLinks">
                <param name="x0" value="0"/><param name="y0" value="0"/>
                <rect x="$x0" y="$y0" w="600" h="400"/>
                <clip x="$x0" y="$y0" class="contents.displayPages.LinkItem">
                  <rect w="150" h="80"/>
                </clip>
              </symbol>
              <symbol name="Upwards" symbol="Tiles" y0="-400"/>
              <symbol name="Leftwards" symbol="Tiles" x0="-600"/>)");
    const auto addHeader = [](DynamicLinks& list) {
        const auto header = make<Sprite>();
        header->graphics().fillRect({0, 0, 50, 50}, Qt::red);
        list.addFirstDisplayElemntForTheList(header);
    };
    struct Case {
        const char* symbol;
        std::function<void(DynamicLinks&)> choose;
        std::vector<QPointF> corners;
    };
    // Tiles are 150 by 80 in 600 by 400. One per line is centred at (600 - 150) / 2 = 225. Two per
    // line share the free 300 as three gaps of 100, giving x = 100 and 350. A horizontal menu does
    // the same down the height: (400 - 160) / 3 = 80, so y = 80 and 240. A header of 50 pushes the
    // first row from 20 to 70, or from -100 to -150 when stacking upwards. NaN leaves that axis's
    // gap as it was.
    const Case cases[] = {
        {"Tiles", [](auto&) {}, {{225, 20}, {225, 120}}},
        {"Tiles", [](auto& list) { list.changeDeltaXY(NaN, 0); }, {{225, 0}, {225, 80}}},
        {"Tiles", addHeader, {{225, 70}, {225, 170}}},
        {"Tiles", [](auto& list) { list.iconsPerLine = 2; }, {{100, 20}, {350, 20}, {100, 120}}},
        {"Tiles", [](auto& list) { list.setRevertListY(true); }, {{225, 300}, {225, 200}}},
        {"Tiles",
         [](auto& list) { list.iconsPerLine = 2, list.setRevertListX(true); },
         {{350, 20}, {100, 20}, {350, 120}}},
        {"Tiles",
         [](auto& list) { list.iconsPerLine = 2, list.horizontalMenu = true; },
         {{20, 80}, {20, 240}, {190, 80}}},
        {"Upwards", [](auto&) {}, {{225, -100}, {225, -200}}},
        {"Upwards", addHeader, {{225, -150}, {225, -250}}},
        {"Leftwards", [](auto& list) { list.horizontalMenu = true; }, {{-170, 160}, {-340, 160}}},
    };
    for (const Case& each : cases) {
        // Names the failing case by its index in the table.
        SCOPED_TRACE(&each - cases);
        stage()->removeChildren();
        const auto list = addList(each.symbol);
        each.choose(*list);
        list->setUp(numberedLinks(200));
        EXPECT_LT(window().second, 30);
        // The second pass looks at the same corners after a restack, which must not shift
        // anything, the header's share included.
        for (int pass = 0; pass < 2; ++pass) {
            for (int index = 0; index < int(each.corners.size()); ++index)
                EXPECT_EQ(cornerOf(index), each.corners[index]);
            list->updateLinksPosition();
            advanceFrames(1);
        }
    }
}

TEST_F(DynamicLinksTest, DragScrollsAndSelectsNothing) {
    const auto list = addList();
    list->setUp(numberedLinks(50));
    // The row travels with the finger, so the release is on the row that was pressed.
    driver().drag({300, 360}, {300, 60}, 1500);
    // Lets the glide end, so that the tap below meets a resting list and counts as a tap.
    settle();
    EXPECT_LT(list->getScrollPositionY(), -250);
    EXPECT_TRUE(selected.isEmpty());
    driver().tap(row(5));
    EXPECT_EQ(selected, QStringList("5"));
}

TEST_F(DynamicLinksTest, AFlickWithinOneFrameIsNoTap) {
    const auto list = addList();
    list->setUp(numberedLinks(50));
    settle();
    // Within one frame and one row: a press, a move short of the threshold, one past it and the
    // release.
    const QRectF pressed = row(3)->getBounds();
    // Row 3 spans 320 to 400, so the finger goes 395, 390, 325 and is released there, with no
    // frame between. The list has to judge the gesture from the events alone.
    driver().press({300, pressed.bottom() - 5});
    driver().moveTo({300, pressed.bottom() - 10});
    driver().moveTo({300, pressed.top() + 5});
    driver().release({300, pressed.top() + 5});
    settle();
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_LT(list->getScrollPositionY(), -100) << "the flick glides";
    // The window also holds rows above the visible part. A tap needs one that lies below the top
    // edge, so the loop skips those whose top is negative.
    int shown = window().first;
    while (row(shown)->getBounds().top() < 0)
        ++shown;
    driver().tap(row(shown));
    EXPECT_EQ(selected, QStringList(QString::number(shown)));
}

TEST_F(DynamicLinksTest, OnlyNearRowsExistHoweverFarTheListJumps) {
    const auto list = addList();
    list->setUp(numberedLinks(500));
    // Rows are kept for one list height beyond the visible part: row 7 starts at 720, inside 800,
    // and row 8 at 820 does not.
    EXPECT_EQ(window(), std::pair(0, 7));
    // 500 * 100 + 20: the holder has its full height although eight rows exist.
    EXPECT_EQ(row(0)->parent()->height(), 50020);
    const Weak<LinkItem> first = row(0);
    const Weak<Bitmap> firstPicture = find<Bitmap>();

    list->setAbsolutePose(NaN, -30000);
    advanceFrames(1);
    // With the content at -30000, row 295 ends at -400 and row 307 starts at 720, so both still
    // touch the range of one list height on either side.
    EXPECT_EQ(window(), std::pair(295, 307));
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstPicture);

    // This reference keeps the row object alive after the list drops it. While the row is on
    // display the call has nothing to bring back and returns false. Later it returns true and
    // builds a new object for the same record.
    const Ref<LinkItem> dropped = row(300);
    EXPECT_FALSE(list->showThempRemovedLink(dropped));
    list->scrollReset();
    advanceFrames(1);
    EXPECT_EQ(window(), std::pair(0, 7));
    EXPECT_EQ(cornerOf(1), QPointF(50, 120));
    driver().tap(row(1));
    EXPECT_EQ(selected, QStringList("1"));

    EXPECT_TRUE(list->showThempRemovedLink(dropped));
    EXPECT_NE(row(300), dropped);
    EXPECT_EQ(row(300)->myLinkData->id, "300");
}

TEST_F(DynamicLinksTest, EverythingGoesWithTheList) {
    const Weak<DynamicLinks> list = addList();
    list->setUp(numberedLinks(50));
    const Weak<LinkItem> replaced = row(0);
    // The weak reference is checked straight after the turn, so nothing may go on holding a
    // replaced row once the turn is over.
    EventLoop::turn([&] { list->setUp(numberedLinks(50)); });
    EXPECT_FALSE(replaced);

    const Weak<LinkItem> last = row(0);
    driver().press({300, 360});
    driver().moveTo({300, 200});
    // The list goes while a finger is dragging it. The gesture must not keep it alive, and the
    // release that follows must cope with its absence.
    EventLoop::turn([&] { stage()->removeChildren(); });
    driver().release({300, 100});
    EXPECT_FALSE(list);
    EXPECT_FALSE(last);
}

TEST_F(DynamicLinksTest, ReturnsToItsPlace) {
    ScrollKV::showScrollEfect();
    auto list = addList();
    list->setUp(numberedLinks(100, "todos"));
    settle();
    driver().drag({300, 380}, {300, 20}, 150);
    settle();
    const double place = list->getScrollPositionY();
    ASSERT_LT(place, -1000);

    // The place belongs to the page id: another id starts afresh, and coming back to the first
    // finds the old place.
    list->setUp(numberedLinks(100, "messages"));
    EXPECT_GE(list->getScrollPositionY(), 0);
    list->setUp(numberedLinks(100, "todos"));
    EXPECT_DOUBLE_EQ(list->getScrollPositionY(), place);

    // Another list, which is filled before it reaches the stage.
    stage()->removeChildren();
    // A new object finds the same place, so the memory outlives any one list. Here setUp runs
    // before the list has a stage, and the place must still hold once it is added.
    list = ArtLibrary::create<DynamicLinks>("TestList");
    list->setUp(numberedLinks(100, "todos"));
    stage()->addChild(list);
    settle();
    EXPECT_DOUBLE_EQ(list->getScrollPositionY(), place);
    // Rows are 100 apart, so a place of -1500 should have row 15 on display. This catches a list
    // that restores the number but builds the rows at the top.
    EXPECT_TRUE(row(int(-place / 100)));
    driver().drag({300, 100}, {300, 300}, 1000);
    EXPECT_GT(list->getScrollPositionY(), place + 150);
}

TEST_F(DynamicLinksTest, PlaceIsKeptOnlyAsFarAsItStillMakesSense) {
    const auto list = addList();
    // Ten rows make 1020 of content, of which 400 are visible, so -5000 shrinks to a place near
    // the new end. Two rows fit without scrolling and go back to 0. The third page goes back to 0
    // although all 100 rows remain.
    for (const auto& [id, rowsLeft, expected] :
         {std::tuple("a", 10, -622), {"b", 2, 0}, {"", 100, 0}}) {
        list->setUp(numberedLinks(100, id));
        list->setAbsolutePose(NaN, -5000);
        list->setUp(numberedLinks(rowsLeft, id));
        EXPECT_EQ(list->getScrollPositionY(), expected);
        EXPECT_EQ(window().second, std::min(rowsLeft - 1, rowsLeft == 100 ? 7 : 9));
    }
}

/// Every third row is twice as tall, and the row named "bad" cannot show its record.
struct UnevenRow : LinkItem {
    // Throws before the height is chosen, so a failed row keeps the normal 80.
    void setUp(const LinkData& link) override {
        if (link.name == u"bad")
            throw RuntimeError("no record");
        tall = link.id.toInt() % 3 == 0;
    }
    double height() const override { return tall ? 160 : 80; }

    bool tall = false;
};

TEST_F(DynamicLinksTest, RowsOfDifferentHeightsNeverOverlap) {
    ClassRegistry::add<UnevenRow>("test.UnevenRow");
    addArt(R"(<symbol name="UnevenList" symbol="ListView" w="600" h="400">
                <clip symbol="TestRow" class="test.UnevenRow"/>
              </symbol>)");
    const auto list = addList("UnevenList");
    PageData page = numberedLinks(200);
    page.links1[199].name = "bad";
    list->setUp(page);
    // The jumps land among rows that were not built before, and the last one moves up by only 300,
    // so new rows have to join those already placed. With gaps of 20 the step is 180 after a tall
    // row and 100 after another.
    for (const double place : {0, -9000, -4000, -3700}) {
        list->setAbsolutePose(NaN, place);
        advanceFrames(2);
        const auto [first, last] = window();
        ASSERT_GT(last, first + 4);
        for (int index = first; index < last; ++index)
            EXPECT_EQ(row(index + 1)->y() - row(index)->y(), index % 3 == 0 ? 180 : 100);
    }

    // Brings the failing record to row 1, within the window. It is reported once and still takes
    // up its space: 20 + 160 + 20 + 80 + 20 = 300 for row 2.
    std::swap(page.links1[1], page.links1[199]);
    list->setUp(page);
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(cornerOf(2).y(), 300);

    row(1).as<UnevenRow>()->tall = true;
    // A row that changes its height has to say so. The event bubbles from the row up to the list,
    // which restacks and moves row 2 down by 80.
    row(1)->dispatchEvent(DynamicLinksEvent(DynamicLinks::UPDATE_LINKS_POSITION, Bubbles::Yes));
    EXPECT_EQ(cornerOf(2).y(), 380);
}

TEST_F(DynamicLinksTest, RestingListRepaintsNothing) {
    addList()->setUp(numberedLinks(50));
    const auto paintsDuring = [this](int milliseconds) {
        const int before = view().paintCount();
        advance(milliseconds);
        // Paint requests wait in Qt's event queue, so they are delivered here before the count is
        // read.
        QCoreApplication::processEvents();
        return view().paintCount() - before;
    };
    // A fling, and then a pull that springs back.
    for (const double toY : {100, 2000}) {
        driver().drag({300, 300}, {300, toY}, 200);
        EXPECT_GT(paintsDuring(5000), 0);
        EXPECT_EQ(paintsDuring(2000), 0);
    }
}

} // namespace
} // namespace tavelin
