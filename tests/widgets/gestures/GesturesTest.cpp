/*
 * Replays touches and drags on a 1024 by 768 stage and checks what the zoom, swipe and edge-menu
 * helpers make of them. Each test builds its sprites, hands them to a helper, moves the fingers,
 * lets time pass and then reads positions, scales or callback results. The helpers are called
 * without an instance, so options and menus are set before the gesture that depends on them. The
 * expected numbers follow from the sizes given in the same test.
 */
#include "support/StageTest.h"
#include "widgets/gestures/MouseDrag.h"
#include "widgets/gestures/SliderButtonSwitcher.h"
#include "widgets/gestures/SliderManager.h"
#include "widgets/gestures/zoomer2.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {
namespace {

class Gestures : public StageTest {
protected:
    Gestures() {
        options().device = DeviceProfile::AndroidTablet;
        options().size = {1024, 768};
    }

    // The map names the fingers that are down, by id: an id left out is lifted, and an empty map
    // lifts the rest. The frames that follow let the handlers see this state before the next one
    // replaces it.
    void hold(const QMap<int, QPointF>& fingers) {
        driver().touch(fingers);
        advanceFrames(12);
    }
};

TEST_F(Gestures, APinchZoomsAboutTheFingersAndPanningNeverOpensAGap) {
    const QRectF area(100, 100, 400, 400);
    const auto map = stage()->addChild(make<Sprite>());
    map->graphics().fillRect({{}, area.size()}, Qt::green);
    map->setPosition(area.topLeft());
    int ends = 0;
    zoomer2::zoomAct(map, area, {.onZoomEnds = {this, [&] { ++ends; }}});

    hold({{1, {250, 300}}});
    hold({{1, {280, 300}}});
    EXPECT_EQ(map->getBounds(), area) << "nothing to pan at scale 1";
    hold({{1, {280, 300}}, {2, {320, 300}}});
    // The gap between the fingers grows from 40 to 80, so the scale becomes 2. Their midpoint
    // (300, 300) stays put, which leaves the top left corner at 300 - 200 * 2 = -100.
    hold({{1, {260, 300}}, {2, {340, 300}}});
    EXPECT_EQ(map->getBounds(), QRectF(-100, -100, 800, 800));
    // 380 / 40 would give 9.5, but the scale stops at 3.
    hold({{1, {110, 300}}, {2, {490, 300}}});
    EXPECT_EQ(map->scaleX(), 3);

    hold({{1, {110, 300}}});
    // At scale 3 the corner stands at -300 and one drag carries it right by 380, to 80. The second
    // drag pushes it past 100, where the edge of the area holds it.
    hold({{1, {490, 490}}});
    hold({});
    hold({{1, {110, 110}}});
    hold({{1, {490, 490}}});
    hold({});
    EXPECT_EQ(map->position(), area.topLeft());
    EXPECT_EQ(ends, 3);

    zoomer2::resetZoom(map);
    zoomer2::LockTarget(map);
    hold({{1, {280, 300}}, {2, {320, 300}}});
    hold({{1, {200, 300}}, {2, {400, 300}}});
    EXPECT_EQ(map->getBounds(), area);
}

TEST_F(Gestures, OnlyAFastHorizontalDragIsASwipe) {
    std::string swipes;
    const Callback<> next{this, [&] { swipes += 'n'; }};
    const Callback<> previous{this, [&] { swipes += 'p'; }};
    MouseDrag::setUp(stage());
    MouseDrag::addFunctions(next, previous, std::nullopt);
    const quint32 id = MouseDrag::addFunctions(next, previous, QRectF(0, 0, 600, 600));

    // The first two drags cover 100 pixels in 100 ms and give "n" and "p". The others add nothing:
    // one takes 200 ms, one climbs 150 against 100 across, one starts at x = 600 on the area's
    // edge, and the last comes after the removal. Each swipe gives one letter although two
    // registrations share the callbacks.
    driver().drag({300, 300}, {200, 300}, 100);
    driver().drag({300, 300}, {400, 300}, 100);
    driver().drag({300, 300}, {200, 300}, 200);
    driver().drag({300, 300}, {200, 150}, 100);
    driver().drag({600, 300}, {700, 300}, 100);
    MouseDrag::removeFunction(id);
    driver().drag({300, 300}, {200, 300}, 100);
    EXPECT_EQ(swipes, "np");
}

TEST_F(Gestures, AnEdgeMenuOpensPastHalfWayAndClosesByATapBesideIt) {
    SliderManager::hide(true);
    EXPECT_FALSE(SliderManager::isOpen());

    // The art lies left of the root's origin, so it is off the stage until the root slides 300 to
    // the right.
    addArt(R"(<symbol name="Menu" frames="10"><rect x="-300" w="300" h="768"/></symbol>)");
    const auto root = stage()->addChild(make<Sprite>());
    const auto menu = root->addChild(ClassRegistry::find("Menu")->create<MovieClip>());
    const auto switcher = root->addChild(make<SliderButtonSwitcher>());
    switcher->graphics().fillRect({500, 0, 64, 64}, Qt::black);
    ScrollKV::settings().minScrollToLock = 10;
    SliderManager::setMenu(menu, 300);

    // Half of the menu's 300 is 150: this drag covers 130 and falls back, the next covers 190 and
    // opens.
    driver().drag({10, 300}, {140, 300}, 300);
    EXPECT_FALSE(SliderManager::isOpen());
    driver().drag({10, 300}, {200, 300}, 300);
    advance(1000);
    EXPECT_NEAR(root->x(), 300, 0.01);
    EXPECT_EQ(menu->currentFrame(), 10);

    driver().tap(switcher);
    advance(1000);
    EXPECT_NEAR(root->x(), 0, 0.01);
    driver().tap(switcher);
    advance(100);
    EXPECT_TRUE(SliderManager::isOpen());

    SliderManager::lock();
    driver().drag({10, 300}, {300, 300}, 300);
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_FALSE(switcher->visible());
}

TEST_F(Gestures, MenusOfTheOtherEdgesSlideInOverTheRoot) {
    const auto root = stage()->addChild(make<Sprite>());
    ScrollKV::settings().minScrollToLock = 10;
    const auto addMenu = [&](MenuEdge edge, QPointF at) {
        auto menu = root->addChild(make<MovieClip>());
        menu->setPosition(at);
        SliderManager::setMenu(menu, 200, {.menuPosition = edge, .moveTheStage = false});
        return menu;
    };
    const auto left = addMenu(MenuEdge::Left, {0, 0});
    const auto right = addMenu(MenuEdge::Right, {1024, 0});
    const auto top = addMenu(MenuEdge::Top, {0, 0});
    const auto bottom = addMenu(MenuEdge::Bottom, {0, 768});

    const std::tuple<Ref<MovieClip>, QLineF, QPoint> cases[] = {
        {right, {1010, 300, 850, 300}, {824, 0}},
        {top, {500, 5, 500, 160}, {0, 200}},
        {bottom, {500, 763, 500, 600}, {0, 568}},
        {left, {10, 300, 200, 300}, {0, 0}}, // Replaced by the right one.
    };
    // Each drag covers more than half of the 200, and the open position is 200 from the closed
    // one: 1024 - 200 = 824 at the right, 768 - 200 = 568 at the bottom.
    for (const auto& [menu, way, open] : cases) {
        const QPoint closed = menu->position().toPoint();
        driver().drag(way.p1(), way.p2(), 400);
        advance(1000);
        EXPECT_EQ(menu->position().toPoint(), open);
        // No time passes before the next check, so this call has to put the menu back at once.
        SliderManager::hide(true);
        EXPECT_EQ(menu->position().toPoint(), closed);
    }
    EXPECT_EQ(root->position(), QPointF());
}

TEST_F(Gestures, AnExemptObjectStaysWhileTheRootSlidesAndAFrameMayReplaceItsMenu) {
    addArt(R"(<symbol name="Menu" frames="10"/>)");
    const auto root = stage()->addChild(make<Sprite>());
    const auto menu = root->addChild(ClassRegistry::find("Menu")->create<MovieClip>());
    const auto pinned = root->addChild(make<Sprite>());
    pinned->setX(40);
    SliderManager::setMenu(menu, 300);
    SliderManager::doNotActOnThisObject(pinned);
    SliderManager::openMenu();
    advance(1000);
    EXPECT_NEAR(root->x(), 300, 0.01);
    // The root carries its children 300 to the right, so an exempt child keeps its place on the
    // stage only if its own x drops to 40 - 300 = -260.
    EXPECT_NEAR(pinned->localToGlobal({}).x(), 40, 0.01);

    // The script swaps the menu from within the menu's own timeline. The new one belongs to the
    // right edge and is 100 wide, so the root ends at -100 instead of 300.
    menu->addFrameScript(1, {this, [&] {
                                 SliderManager::setMenu(root->addChild(make<MovieClip>()), 100,
                                                        {.menuPosition = MenuEdge::Right});
                             }});
    SliderManager::hide(true);
    SliderManager::openMenu();
    advance(1000);
    EXPECT_NEAR(root->x(), -100, 0.01);
}

} // namespace
} // namespace tavelin
