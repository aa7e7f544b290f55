/*
 * Drives StageManager through window sizes and checks the rectangles it computes, the elements it
 * shifts and the covers it lays over the edges of tall screens. The numbers rest on a 1024 x 768
 * design: it is scaled to fit the window, and what is left over enlarges the stage, half on each
 * side. The usual course is to open a stage, change the view and advance the clock, during which
 * the new size is noticed.
 */
#include "foundation/stage/StageManager.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Errors.h"
#include "runtime/host/Application.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

class StageManagerTest : public StageTest {
protected:
    void open(DeviceProfile device, QSize size, const StageSetUpOptions& setUp = {}) {
        options().device = device;
        options().size = size;
        // The listener goes on before setUp, because setUp announces the first size and `resizes`
        // would miss it.
        StageManager::eventDispatcher().addEventListener(
            StageManagerEvent::STAGE_RESIZED, this,
            [this](StageManagerEvent& event) { resizes.append(event.stageRectangle); });
        StageManager::setUp(stage(), setUp);
    }

    static Ref<MovieClip> clipIn(const Ref<DisplayObjectContainer>& parent, const QString& name) {
        const auto clip = make<MovieClip>();
        // The name is set before addChild, since a registered element is matched and moved as it
        // is added.
        clip->setName(name);
        return parent->addChild(clip);
    }

    static void fill(const Ref<Sprite>& sprite, quint32 color) {
        sprite->graphics().clear();
        sprite->graphics().fillRect({-2000, -2000, 5000, 5000}, rgb(color));
    }

    QList<QRectF> resizes;
};

TEST_F(StageManagerTest, FollowsTheWindowAndAnnouncesEachSizeOnce) {
    EXPECT_THROW(StageManager::add("early"), TextMessage);
    open(DeviceProfile::Desktop, {1280, 800}, {.debugWidth = 500});
    // The scale is min(1280 / 1024, 800 / 768) = 1.0417, so the width becomes 1280 / 1.0417 =
    // 1228.8, rounded to 1229, and the 205 extra units put the left edge at -102.5. A debug width
    // without a height changes nothing.
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 0, 1229, 768));
    EXPECT_EQ(StageManager::stageVisibleArea(), QRectF(-102.5, 0, 1229, 768));
    EXPECT_EQ(StageManager::stageOldRect(), QRectF(0, 0, 1024, 768));
    advance(6000);
    view().resize(512, 512);
    advance(100);
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 256));
    // The event's rectangle has its origin in stage units but its size in window pixels: 512 x 512
    // gives a stage of 1024 x 1024 whose top is at -128.
    EXPECT_EQ(resizes, (QList<QRectF>{{-102.5, 0, 1280, 800}, {0, -128, 512, 512}}));
}

TEST_F(StageManagerTest, NothingIsMeasuredInTheBackgroundOrOnceAPhoneHasSettled) {
    DevicePrefrence::setUp();
    open(DeviceProfile::AndroidPhone, {1280, 800});
    service<Application>().setActive(false);
    view().resize(1300, 800);
    advance(2000);
    EXPECT_EQ(resizes.size(), 1);
    service<Application>().setActive(true);
    advance(4000);
    EXPECT_EQ(resizes.size(), 2);
    view().resize(1300, 400);
    advance(2000);
    EXPECT_EQ(resizes.size(), 2);
}

TEST_F(StageManagerTest, DebugSizeReplacesTheScreenAndResolutionModeIsRefused) {
    EXPECT_THROW(StageManager::setUp(stage(), {.activateResolutionControll = true}), TextMessage);
    EXPECT_TRUE(StageManager::isSatUp());
    StageManager::setUp(stage(), {.debugWidth = 100, .debugHeight = 100});
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 0, 1024, 1024));
}

TEST_F(StageManagerTest, NamedElementsKeepTheirDistanceFromTheEdges) {
    open(DeviceProfile::Desktop, {1224, 768});
    const auto holder = clipIn(stage(), "holder");
    holder->setScale(2);
    const auto early = clipIn(holder, "right");
    StageManager::add("right", {1, 7, true});
    StageManager::add("instance1", {1, 1});
    // The stage is 200 wider than the design, so the right edge moves by 100, which is 50 inside a
    // holder scaled by 2.
    EXPECT_EQ(early->position(), QPointF(50, 0));
    EXPECT_DOUBLE_EQ(early->scaleX(), 1224.0 / 1024);

    const auto late = clipIn(stage(), "right");
    EXPECT_EQ(late->x(), 100);
    EXPECT_EQ(clipIn(stage(), "instance1")->x(), 0);
    const auto filledBefore = make<MovieClip>();
    const auto nested = clipIn(filledBefore, "right");
    stage()->addChild(filledBefore);
    // Adding a container does not place the named child it already holds. That takes a pass over
    // the stage, which lock() holds back and unLock() lets run.
    StageManager::lock();
    StageManager::add("other");
    EXPECT_EQ(nested->x(), 0);
    StageManager::unLock();
    EXPECT_EQ(nested->x(), 100);

    stage()->removeChild(late);
    view().resize(1024, 768);
    advance(30);
    EXPECT_EQ(early->x(), 0);
    EXPECT_EQ(late->x(), 100);
}

TEST_F(StageManagerTest, TallIOSScreenGetsTintedCoversThatStayOnTopAndAtRest) {
    open(DeviceProfile::IPhone, {375, 812});
    const auto page = clipIn(stage(), "page");
    fill(page, 0x0B6B6F);
    const auto bottom = clipIn(stage(), "bottom");
    StageManager::add("bottom", {0, 1});
    // 1024 x 2217 before the covers take 108.33 of it.
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 65.0 / 3, 1024, 2109));
    EXPECT_DOUBLE_EQ(bottom->y(), (2109 - 768) / 2.0 + 65.0 / 6);
    EXPECT_EQ(StageManager::iPhoneXExtra(), 65);
    // The visible top is at -(2217 - 768) / 2 = -724.5. The cover starts 10 above it and reaches 2
    // past the 65 units of the bar: 10 + 65 + 2 = 77.
    EXPECT_EQ(stage()->getChildAt(2)->getBounds(), QRectF(-10, -734.5, 1044, 77));
    EXPECT_DOUBLE_EQ(stage()->getChildAt(3)->getBounds().bottom(), 1492.5 + 8);

    advance(100);
    const int paints = view().paintCount();
    advance(500);
    EXPECT_EQ(view().paintCount(), paints);
    EXPECT_EQ(colorAt({500, -700}), 0x0B6B6FU);

    StageManager::StopControllStageSize();
    fill(page, 0x101010);
    advance(100);
    EXPECT_EQ(colorAt({500, -700}), 0x323232U);
    EXPECT_EQ(colorAt({500, 1480}), 0x323232U);
    saveShot("covers");

    StageManager::StopControllStageSize(false);
    view().resize(400, 800);
    advance(100);
    EXPECT_EQ(stage()->numChildren(), 2);
}

TEST_F(StageManagerTest, StatusBarIsCoveredOnlyWhenItTakesMoreThanItsHeight) {
    provideDescriptor("");
    open(DeviceProfile::IPad, {1024, 808});
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 0, 1024, 808));
    view().resize(1024, 900);
    advance(30);
    // At 808 the 40 extra units are no more than the bar, so nothing is taken. At 900 there are
    // 132, and 40 come off the top.
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 40, 1024, 860));
    clipIn(stage(), "page");
    EXPECT_EQ(stage()->getChildAt(1)->getBounds(), QRectF(-10, -76, 1044, 52));
}

} // namespace

} // namespace tavelin
