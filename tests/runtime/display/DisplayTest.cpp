/*
 * Tests the display tree from geometry to pixels. Small coloured sprites are placed on the stage,
 * the driver sends taps, touches and keys in stage coordinates, and watch() turns the events that
 * arrive into notes. Other tests read colours from the painted view, or compare images made by the
 * renderer pixel by pixel. Several handlers change the tree while an event about that same tree is
 * being delivered, so the order of the notes matters as much as their content.
 */
#include "runtime/core/Errors.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/Application.h"
#include "support/StageTest.h"

#include <QLinearGradient>

#include <random>

namespace tavelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Display : public StageTest {
protected:
    // Makes a named sprite whose position is the corner of the rectangle and whose drawing starts
    // at its own origin. Coordinates are those of the parent. With a null parent the sprite stays
    // detached, and the returned reference is what keeps it alive.
    static Ref<Sprite> box(const Ref<DisplayObjectContainer>& parent, const char* name, QRectF rect,
                           quint32 color = 0xFF0000) {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        sprite->setPosition(rect.topLeft());
        sprite->graphics().fillRect({{}, rect.size()}, rgb(color));
        return parent ? parent->addChild(sprite) : sprite;
    }

    /// Notes "type:target" for each of these events that reaches `object`.
    void watch(const Ref<DisplayObject>& object, std::initializer_list<EventType> types) {
        for (const EventType type : types) {
            object->addEventListener(type, this, [this](Event& event) {
                // The note names the target, not the watched object, so watching the stage records
                // what bubbles up from below.
                notes.append(event.type().toString() + ':' +
                             event.target().as<DisplayObject>()->name());
            });
        }
    }

    QStringList notes;
};

TEST_F(Display, BoundsAndCoordinatesFollowNestedPoses) {
    const auto outer = box(stage(), "outer", {100, 50, 10, 10});
    const auto inner = box(outer, "inner", {20, 0, 30, 40});
    outer->setScale(2);
    inner->setVisible(false);
    // An invisible object still has bounds. The outer scale of 2 gives 100 + 2 * 20 = 140 for x
    // and 60 by 80 for the size.
    EXPECT_EQ(inner->getBounds(), QRectF(140, 50, 60, 80));
    EXPECT_EQ(outer->width(), 100);

    inner->setRotation(90);
    // A quarter turn about its own origin maps the 30 by 40 box to x from -40 to 0 and y from 0 to
    // 30; the position then adds 20 to x.
    EXPECT_EQ(inner->getBounds(outer), QRectF(-20, 0, 40, 30));
    EXPECT_EQ(inner->globalToLocal(inner->localToGlobal({3, 4})), QPointF(3, 4));
    // The turned child makes the content 30 high, so a height of 90 means a vertical scale of 3.
    outer->setHeight(90);
    EXPECT_EQ(outer->scaleY(), 3);
    // Adding an ancestor would close a loop in the tree, and removing an object that is not a
    // child is an error too.
    EXPECT_THROW(inner->addChild(outer), RuntimeError);
    EXPECT_THROW(inner->removeChild(outer), RuntimeError);
}

TEST_F(Display, JoiningAndLeavingAreAnnouncedButRestackingIsNot) {
    const auto outer = box(nullptr, "outer", {0, 0, 9, 9});
    const auto inner = box(outer, "inner", {0, 0, 9, 9});
    watch(stage(), {Event::ADDED, Event::REMOVED});
    watch(inner, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

    stage()->addChild(outer);
    // The second call finds the object already there and just moves it to the top, without any
    // notice.
    stage()->addChild(outer);
    stage()->removeChild(outer);
    EXPECT_THAT(notes, ElementsAre("added:outer", "addedToStage:inner", "removed:outer",
                                   "removedFromStage:inner"));
}

TEST_F(Display, WhatAHandlerAddsOrRemovesAgainStillGetsOneNotice) {
    const auto outer = box(nullptr, "outer", {0, 0, 9, 9});
    const auto inner = box(nullptr, "inner", {0, 0, 9, 9});
    watch(inner, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    // ADDED bubbles, so adding inner runs this handler once more. That second addChild() is a mere
    // restacking, which sends nothing and ends the recursion.
    outer->addEventListener(Event::ADDED, this, [&] { outer->addChild(inner); });
    outer->addEventListener(Event::REMOVED_FROM_STAGE, this, [&] { stage()->removeChild(outer); });

    stage()->addChild(outer);
    stage()->removeChild(outer);
    // Inner joined while outer was still being announced, and must not be told again when that
    // announcement reaches the children.
    EXPECT_THAT(notes, ElementsAre("addedToStage:inner", "removedFromStage:inner"));
    EXPECT_FALSE(outer->parent());
}

TEST_F(Display, AHandlerMayRemoveItsObjectAndItsParentOrFail) {
    // Weak references leave the tree as the sole holder, so removal inside the handler can really
    // destroy both sprites.
    const Weak<Sprite> outer = box(stage(), "outer", {0, 0, 200, 200});
    const Weak<Sprite> inner = box(outer.lock(), "inner", {0, 0, 100, 100});
    watch(stage(), {MouseEvent::CLICK});
    // This asks for the removal again while it is already in progress.
    inner->addEventListener(Event::REMOVED_FROM_STAGE, this,
                            [&] { outer->removeChild(inner.lock()); });
    inner->addEventListener(MouseEvent::CLICK, this, [&] {
        outer->removeChild(inner.lock());
        stage()->removeChild(outer.lock());
    });
    driver().tap({50, 50});
    EXPECT_THAT(notes, ElementsAre("click:inner")) << "the path was recorded first";
    EXPECT_FALSE(inner || outer);

    box(stage(), "faulty", {0, 0, 100, 100})->addEventListener(MouseEvent::MOUSE_DOWN, this, [] {
        throw TextMessage("no good");
    });
    driver().tap({50, 50});
    EXPECT_THAT(takeErrors(), ElementsAre("no good"));
    // An error in the mouse-down handler is collected and does not cost the object its click.
    EXPECT_EQ(notes.last(), "click:faulty");
}

TEST_F(Display, ThePointerObeysSwitchesMasksAndShowAllScaling) {
    // The window is wider than the stage in proportion, which leaves visible room at both sides
    // where negative x can be tapped.
    options().size = {2340, 1080};
    const auto under = box(stage(), "under", {-200, 0, 600, 400});
    const auto outer = box(stage(), "outer", {0, 0, 200, 200});
    const auto inner = box(outer, "inner", {0, 0, 100, 100});
    watch(stage(), {MouseEvent::CLICK});
    const auto clicked = [&](QPointF point) {
        driver().tap(point);
        // Taking the note away keeps the list empty between taps. A tap has to produce a click,
        // because takeLast() needs an entry.
        return notes.takeLast().section(':', 1);
    };

    EXPECT_EQ(clicked({-150, 50}), "under") << "beside the authored stage";
    inner->setAlpha(0);
    EXPECT_EQ(clicked({50, 50}), "inner");
    // With its children switched off, the container itself becomes the target in their place.
    outer->setMouseChildren(false);
    EXPECT_EQ(clicked({50, 50}), "outer");
    outer->setMouseEnabled(false);
    EXPECT_EQ(clicked({50, 50}), "under");
    // Outer is still disabled, but that applies to itself and not to its children.
    outer->setMouseChildren(true);
    EXPECT_EQ(clicked({50, 50}), "inner");
    // The mask limits where outer can be hit and is no target itself, although it lies on top.
    outer->setMask(box(stage(), "mask", {0, 0, 20, 20}));
    EXPECT_EQ(clicked({50, 50}), "under");
    EXPECT_EQ(clicked({10, 10}), "inner");

    // The press lands on inner and the release on under, so there is no click, not even on the
    // stage they share.
    driver().drag({10, 10}, {300, 300}, 50);
    EXPECT_THAT(notes, IsEmpty()) << "released on another object";
}

TEST_F(Display, TheFirstFingerIsThePointerAndKeysReachTheApplication) {
    box(stage(), "pad", {0, 0, 400, 400});
    watch(stage(), {TouchEvent::TOUCH_BEGIN, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK,
                    MouseEvent::MOUSE_WHEEL});
    driver().touch({{1, {10, 10}}});
    // The list names the fingers that are down. The second one brings a touch event but no mouse
    // event.
    driver().touch({{1, {10, 10}}, {2, {90, 90}}});
    driver().touch({});
    driver().wheel({10, 10}, 120);
    EXPECT_THAT(notes, ElementsAre("touchBegin:pad", "mouseDown:pad", "touchBegin:pad", "click:pad",
                                   "mouseWheel:pad"));

    std::vector<int> keys;
    service<Application>().addEventListener(
        KeyboardEvent::KEY_DOWN, this,
        [&](KeyboardEvent& event) { keys.push_back(event.keyCode); });
    driver().key(Qt::Key_Back);
    driver().type("c");
    // The key code stands for the key, so a small c gives the capital letter.
    EXPECT_THAT(keys, ElementsAre(KeyboardEvent::BACK, 'C'));
}

TEST_F(Display, MasksCutByShapeOrByTransparency) {
    const auto content = box(stage(), "content", {0, 0, 200, 200}, 0x000000);
    const auto mask = stage()->addChild(make<Shape>());
    content->setMask(mask);
    // The fill has alpha 0 and still masks: in this mode the outline counts, not the opacity.
    mask->graphics().fillEllipse({0, 0, 200, 200}, rgb(0xFF0000, 0));
    EXPECT_EQ(colorAt({100, 100}), 0x000000);
    EXPECT_EQ(colorAt({5, 5}), 0xFFFFFF);

    QLinearGradient fade(0, 0, 200, 0);
    fade.setStops({{0, Qt::black}, {1, Qt::transparent}});
    mask->graphics().clear();
    mask->graphics().fillRect({0, 0, 200, 200}, fade);
    // With both objects cached as bitmaps the alpha of the mask takes effect. Halfway along the
    // gradient it is one half, so black over white gives about 128.
    content->setCacheAsBitmap(true);
    mask->setCacheAsBitmap(true);
    EXPECT_NEAR(colorAt({100, 100}) & 0xFF, 128, 3);
}

TEST_F(Display, AStillScreenIsNotRepainted) {
    const auto sprite = box(stage(), "sprite", {10, 10, 50, 50});
    sprite->addEventListener(Event::ENTER_FRAME, this, [&] {
        // Covers a quarter of the remaining way per frame. After 60 frames the 90 pixels have
        // shrunk to about 0.000003, a movement that goes on but must not cause painting. The lines
        // below undo or repeat themselves, so they must not count as changes either.
        sprite->setX(sprite->x() + (100 - sprite->x()) / 4);
        sprite->setVisible(false);
        sprite->setVisible(true);
        sprite->graphics().clear();
        sprite->graphics().fillRect({0, 0, 50, 50}, Qt::red);
    });
    advance(1000);
    const int painted = view().paintCount();
    EXPECT_GT(painted, 10);
    advance(2000);
    EXPECT_EQ(view().paintCount(), painted);
}

TEST_F(Display, AMostlyClearBitmapLosesNoneOfItsInk) {
    const auto bitmap = make<Bitmap>();
    const QTransform matrix = QTransform::fromScale(2, 2);
    // The cases are no ink at all, ink in the middle, and ink touching the first and the last
    // corner.
    for (const QRect ink : {QRect(), QRect(9, 7, 4, 3), QRect(0, 0, 1, 1), QRect(25, 19, 5, 1)}) {
        QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The temporary painter ends with this statement, before the image is handed over.
        QPainter(&image).fillRect(ink, Qt::black);
        bitmap->setImage(image);

        QImage expected(60, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QImage drawn = expected;
        Renderer::draw(*bitmap, drawn, matrix);
        QPainter painter(&expected);
        // Smooth scaling spreads ink into neighbouring clear pixels, and the exact comparison
        // catches a drawing that cuts off this soft edge.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(matrix);
        painter.drawImage(0, 0, image);
        EXPECT_TRUE(drawn == expected) << ink.x();
    }
}

TEST_F(Display, PaintingOnlyTheDamageGivesTheWholePicture) {
    // A fixed seed repeats the same sequence, so a failing step can be reached again.
    std::mt19937 random(7);
    const auto upTo = [&](std::size_t limit) { return int(random() % limit); };
    const auto top = make<Sprite>();
    // The list keeps sprites alive after they leave the tree, so they can be changed while
    // detached and added again later.
    std::vector<Ref<Sprite>> all{top};
    QImage screen(200, 200, QImage::Format_RGB32);
    screen.fill(Qt::white);

    for (int step = 0; step < 600; ++step) {
        const Ref<Sprite> one = all[upTo(all.size())];
        const Ref<Sprite> other = all[upTo(all.size())];
        const bool related = one->contains(other) || other->contains(one);
        // When the top sprite is picked it just gains a child, which also gets the tree started.
        switch (one == top ? 0 : upTo(9)) {
        case 0: all.push_back(box(one, "", QRectF(upTo(60), upTo(60), 30, 30), random())); break;
        case 1: one->setPosition(QPointF(upTo(80), upTo(80))); break;
        case 2: one->setVisible(upTo(3) != 0); break;
        case 3: one->setAlpha(upTo(3) / 2.0); break;
        case 4: one->graphics().fillRect(QRectF(upTo(40), 0, 9, 9), rgb(random())); break;
        case 5: one->removeChildren(); break;
        // Skipped when one contains other, since the move would put an object inside its own
        // descendant.
        case 6: one->contains(other) ? void() : other->addChildAt(one, 0); break;
        case 7: one->setScale(1 + upTo(2)); break;
        case 8: one->setMask(related || !(other->parent() == one->parent()) ? nullptr : other);
        }
        // About two steps in three go unpainted, so the damage has to add up over several changes.
        if (upTo(3) != 0)
            continue;
        // What changed since the previous call must all be in this region, because pixels outside
        // it are kept from earlier rounds.
        const QRegion damage = DamageTracker::take(*top, {}, screen.rect());
        QPainter painter(&screen);
        painter.setClipRegion(damage);
        painter.fillRect(screen.rect(), Qt::white);
        Renderer::paint(*top, painter, {}, damage.boundingRect());
        painter.end();

        QImage whole(screen.size(), screen.format());
        whole.fill(Qt::white);
        Renderer::draw(*top, whole);
        // Equality shows both that the damage was large enough and that clipped painting matches a
        // full one.
        ASSERT_TRUE(screen == whole) << "after step " << step;
    }
    // Siblings may have become masks of one another, so these links are undone before the sprites
    // are let go.
    for (const auto& sprite : all)
        sprite->setMask(nullptr);
}

} // namespace
} // namespace tavelin
