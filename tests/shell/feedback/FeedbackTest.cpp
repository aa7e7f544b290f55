/*
 * Checks the shine that spreads over a tapped control and the buttons that link to a page by their
 * name. The art places a wide bar at y 300 and four link buttons at y 100, the last of them
 * without a name. The tests tap by stage position or by name, then count the shines, sample pixels
 * or read the history.
 */
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "shell/ShellTest.h"
#include "shell/feedback/Shiner.h"

namespace tavelin {
namespace {

struct FeedbackTest : ShellTest {
    FeedbackTest() {
        const QByteArray link = " class='contents.displayElements.ContentNameDispatcher'";
        const QByteArray shape = "><rect w='100' h='60' fill='#000000'/></clip>";
        onTop = "<clip name='wide' y='300'><rect w='1000' h='40' fill='#000000'/></clip>"
                "<clip name='b' y='100' frames='5'" +
                link + shape + "<clip name='home' x='200' y='100'" + link + shape +
                "<clip name='alias' x='400' y='100'" + link + shape + "<clip x='600' y='100'" +
                link + shape;
        // Comes last because the root is built from `onTop` as it is at this moment.
        start();
    }

    int shines() { return find<Shiner>()->numChildren(); }
    void tap(QPointF point) {
        driver().tap(point);
        settle();
    }
};

TEST_F(FeedbackTest, AShineGrowsFromTheFingerInsideItsControl) {
    const auto wide = find("wide");
    Obj::setButton(wide, nullptr);
    driver().tap({100, 320});
    advanceFrames(3);
    // After three frames the shine has covered the 190 units to x 290 but not the 230 to x 330.
    // The point at y 360 lies below the bar, which ends at 340, and keeps the background colour.
    EXPECT_NE(colorAt({290, 320}), 0);
    EXPECT_EQ(colorAt({330, 320}), 0);
    EXPECT_EQ(colorAt({100, 360}), 0x0B6B6F);
    advanceFrames(18);
    EXPECT_EQ(shines(), 0);

    App::showShineEffect(root.lock());
    EXPECT_EQ(shines(), 0) << "too large to be a control";
    driver().tap(wide);
    EXPECT_EQ(shines(), 1);
    Obj::remove(wide);
    App::showShineEffect(wide);
    // Removal ends the running shine, and a control that is off the stage gets no new one.
    EXPECT_EQ(shines(), 0);
}

TEST_F(FeedbackTest, AShineEndsWithAControlThatWasAlreadyLeaving) {
    const Weak<DisplayObject> wide = find("wide");
    // The shine is asked for in the middle of the removal and must not outlive the control.
    wide->addEventListener(Event::REMOVED_FROM_STAGE, this,
                           [&] { App::showShineEffect(wide.lock()); });
    Obj::remove(wide.lock());
    advanceFrames(3);
    EXPECT_EQ(shines(), 0);
}

TEST_F(FeedbackTest, ALinkButtonOpensThePageOfItsNameAndShowsItsPlaceInTheHistory) {
    open("a");
    tap({650, 130});
    EXPECT_EQ(trail(), "home a") << "a button without a name leads nowhere";

    tap({50, 130});
    // "b" takes the place of "a" instead of following it, and the button goes to its last frame
    // while its page is in the history.
    EXPECT_EQ(trail(), "home b");
    EXPECT_EQ(find<MovieClip>("b")->currentFrame(), 5);

    // A value stored under the button's name redirects it, so "alias" opens "c".
    Contents::lang().t.saveValue("alias", "c");
    tap({450, 130});
    EXPECT_EQ(trail(), "home c");
    EXPECT_EQ(find<MovieClip>("b")->currentFrame(), 1);

    tap({250, 130});
    EXPECT_EQ(trail(), "home");
}

} // namespace
} // namespace tavelin
