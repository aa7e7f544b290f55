/*
 * Checks scrolling by drags, flings, the wheel and events on a list 3000 high behind a window 500
 * high. A scroller moves its content inside the holder, so the tests read the content's x and y:
 * negative values mean scrolled on, and positive ones pulled past the start. Further scrollers are
 * nested in the list or replace the first one to test how they share gestures and clean up.
 */
#include "widgets/scroll/ScrollKV.h"

#include "support/StageTest.h"

namespace tavelin {
namespace {

class Scrolling : public StageTest {
protected:
    /// A filled sprite of that size, inside a holder of its own at `at`.
    static Ref<Sprite> content(const Ref<DisplayObjectContainer>& parent, QPointF at, QSizeF size) {
        const auto holder = parent->addChild(make<Sprite>());
        holder->setPosition(at);
        auto sprite = holder->addChild(make<Sprite>());
        sprite->graphics().fillRect({{}, size}, Qt::blue);
        return sprite;
    }

    /// A drag that rests before it lets go.
    void pull(QPointF from, QPointF to) {
        driver().press(from);
        // Twenty moves with a frame after each, so the scroller sees a steady drag rather than one
        // jump.
        for (int i = 1; i <= 20; ++i) {
            driver().moveTo(from + (to - from) * i / 20);
            advanceFrames(1);
        }
        // Resting lets the speed die away before the release. Otherwise the content would glide on
        // and its end position could not be foretold.
        advance(150);
        driver().release(to);
    }

    // Must stay declared before the scroller, whose initializer uses it; members are initialized
    // in order of declaration.
    Ref<Sprite> list = content(stage(), {}, {400, 3000});
    Ref<ScrollKV> scroller =
        make<ScrollKV>(list, QRectF(0, 0, 400, 500), ScrollOptions{.FreeScrollOnTarget_TD = true});
};

TEST_F(Scrolling, ADragFollowsTheFingerAndIsNoClick) {
    int clicks = 0;
    list->addEventListener(MouseEvent::CLICK, this, [&] { ++clicks; });
    pull({200, 450}, {200, 50});
    advance(1000);
    // The finger moves 400 in steps of 20, and the first step is used up by the drag threshold,
    // which leaves 380.
    EXPECT_NEAR(list->y(), -380, 0.01) << "all but the way to the threshold";
    EXPECT_EQ(list->x(), 0);
    EXPECT_EQ(clicks, 0);
    // The list reaches far below 520, but the window cuts it off at 500.
    EXPECT_EQ(colorAt({200, 520}), 0xFFFFFF);

    driver().tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlingGlidesUntilAPressAndTheSpringBringsContentBack) {
    driver().drag({200, 450}, {200, 250}, 100);
    const double released = list->y();
    advance(200);
    EXPECT_LT(list->y(), released - 200);
    // A press stops the glide, and letting go without moving must not start it again.
    driver().press({200, 200});
    const double held = list->y();
    advance(200);
    driver().release({200, 200});
    advance(200);
    EXPECT_EQ(list->y(), held);

    scroller->reset();
    // Pulls the content 300 down from its start, out of range; the spring has to bring it back to
    // 0 and then stop repainting.
    pull({200, 50}, {200, 350});
    EXPECT_FALSE(scroller->isInRange());
    advance(4000);
    EXPECT_NEAR(list->y(), 0, 0.01);
    const int painted = view().paintCount();
    advance(1000);
    EXPECT_EQ(view().paintCount(), painted);
}

TEST_F(Scrolling, NestedScrollersShareOneGesture) {
    const auto strip = content(list, {0, 100}, {2000, 100});
    const auto stripScroller =
        make<ScrollKV>(strip, QRectF(0, 0, 400, 100), ScrollOptions{.FreeScrollOnTarget_LR = true});
    const auto text = content(list, {0, 300}, {400, 900});
    const auto textScroller =
        make<ScrollKV>(text, QRectF(0, 0, 400, 150), ScrollOptions{.FreeScrollOnTarget_TD = true});

    // Mostly sideways, so the strip takes the gesture although the list could follow its 40
    // upwards.
    pull({350, 150}, {50, 110});
    EXPECT_LT(strip->x(), -250);
    pull({200, 440}, {200, 310});
    EXPECT_LT(text->y(), -100);
    EXPECT_EQ(list->y(), 0);

    const double stripX = strip->x();
    // Starts on the strip but runs mostly upwards, so the list takes it and the strip stays where
    // it is.
    pull({200, 190}, {160, 10});
    EXPECT_LT(list->y(), -150);
    EXPECT_EQ(strip->x(), stripX);
}

TEST_F(Scrolling, AFlickThatEndsWithinAFrameLeavesNoScrollerLocked) {
    const auto text = content(list, {0, 300}, {400, 900});
    const auto textScroller =
        make<ScrollKV>(text, QRectF(0, 0, 400, 150), ScrollOptions{.FreeScrollOnTarget_TD = true});
    // Press, move and release come without a frame between them. The text must still glide, and
    // the list must be free for the next drag, which starts above the text.
    driver().press({200, 440});
    driver().moveTo({200, 400});
    driver().release({200, 400});
    advance(200);
    EXPECT_LT(text->y(), -100);

    pull({200, 250}, {200, 50});
    EXPECT_LT(list->y(), -150);
}

TEST_F(Scrolling, AutoScrollTurnsAtTheEndAndARequestReachesOnlyTheNearestScroller) {
    const auto strip = content(list, {0, 100}, {600, 100});
    const auto stripScroller =
        make<ScrollKV>(strip, QRectF(0, 0, 400, 100), ScrollOptions{.FreeScrollOnTarget_LR = true});
    // The event bubbles from the strip up through the list. The strip's scroller has to use it up,
    // or the list would move by -50 as well.
    strip->dispatchEvent(
        ScrollKVEvent(ScrollKVEvent::SCROLL_THE_SCROLLER, Bubbles::Yes, false, false, -50));
    list->dispatchEvent(
        ScrollKVEvent(ScrollKVEvent::SCROLL_THE_SCROLLER, Bubbles::Yes, false, false, 0, -70));
    EXPECT_EQ(strip->x(), -50);
    EXPECT_EQ(list->position(), QPointF(0, -70));

    stripScroller->activateAutoScroll(-0.3);
    double furthest = 0;
    // Remembers the furthest point, since the strip turns back during the loop. Its end is 400 -
    // 600 = -200.
    for (int frame = 0; frame < 120; ++frame) {
        advanceFrames(1);
        furthest = std::min(furthest, strip->x());
    }
    EXPECT_NEAR(furthest, -200, 5);
    EXPECT_GT(strip->x(), -150);
}

TEST_F(Scrolling, FadedEdgesLetTheBackgroundThroughAtBothEnds) {
    scroller = make<ScrollKV>(list, QRectF(0, 0, 400, 500),
                              ScrollOptions{.FreeScrollOnTarget_TD = true, .fadeEdges = true});
    advanceFrames(1);
    EXPECT_EQ(colorAt({200, 250}), 0x0000FF);
    // The list is pure blue, so any red near the edges comes from the white stage; about 128 means
    // half faded.
    for (const double y : {10, 490})
        EXPECT_NEAR(qRed(colorAt({200, y})), 128, 12);
}

TEST_F(Scrolling, LocksHoldUntilTheirOwnEnd) {
    scroller->lock();
    // A second lock that ends with the first release. The plain lock must still hold through the
    // wheel and the second drag.
    list->dispatchEvent(Event(ScrollKV::LOCK_SCROLL_TILL_MOUSE_UP));
    pull({200, 400}, {200, 100});
    driver().wheel({200, 200}, -120);
    pull({200, 400}, {200, 100});
    EXPECT_EQ(list->y(), 0);

    // Passing true takes the lock off again.
    scroller->lock(true);
    pull({200, 400}, {200, 100});
    const double dragged = list->y();
    EXPECT_LT(dragged, -250);

    driver().wheel({200, 200}, -120);
    // Freezes the movement that the wheel has just begun. After unlocking it goes on without
    // another turn of the wheel.
    list->dispatchEvent(Event(ScrollKV::THEMP_LOCK));
    advance(500);
    EXPECT_EQ(list->y(), dragged);
    stage()->dispatchEvent(Event(ScrollKV::UN_LOCK_SCROLL));
    advance(500);
    EXPECT_LT(list->y(), dragged - 10);
}

TEST_F(Scrolling, ANewScrollerReplacesTheOldAndGivesTheHint) {
    const int parts = list->parent()->numChildren();
    ScrollKV::showScrollEfect();
    const auto next =
        make<ScrollKV>(list, QRectF(0, 0, 400, 300), ScrollOptions{.FreeScrollOnTarget_TD = true});
    // The old scroller is let go after the new one has taken over, and must not take the new one's
    // parts with it.
    scroller = nullptr;
    EXPECT_EQ(list->parent()->numChildren(), parts);
    EXPECT_GT(list->y(), 90);
    advance(4000);
    EXPECT_EQ(colorAt({200, 290}), 0x0000FF);
    EXPECT_EQ(colorAt({200, 310}), 0xFFFFFF);

    const auto holder = list->parent();
    holder->removeChild(list);
    // Whatever the scroller added beside the list has to leave the holder together with it.
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(Scrolling, RevertedAndSnappingAxesComeToRestInTheirPlaces) {
    scroller = make<ScrollKV>(list, QRectF(0, 0, 400, 500),
                              ScrollOptions{.FreeScrollOnTarget_TD = true, .RevertY = true});
    scroller->setPose(NaN, 200);
    advance(4000);
    // On a reverted axis the content rests at the window's height, 500, instead of at 0.
    EXPECT_NEAR(list->y(), 500, 0.01);

    const auto strip = content(stage(), {0, 600}, {2000, 100});
    const auto snapping =
        make<ScrollKV>(strip, QRectF(0, 0, 400, 100),
                       ScrollOptions{.FreeScrollOnTarget_LR = true, .stepSize = 200});
    // A pull of 330 less the threshold ends nearer to 400 than to 200, so with steps of 200 the
    // strip comes to rest at -400.
    pull({380, 650}, {50, 650});
    advance(8000);
    EXPECT_NEAR(strip->x(), -400, 1);
}

} // namespace
} // namespace tavelin
