/*
 * Checks the Obj helpers that search, describe and rearrange the display tree and make buttons of
 * its objects. The fixture puts one red square called top on the stage, and each test builds its
 * tree beneath it with box. Expected lists depend on the order in which children were added. Taps
 * go through the driver, so they meet the same covering rules as the pointer.
 */
#include "foundation/display/Obj.h"

#include "runtime/core/Errors.h"
#include "runtime/device/SystemFacts.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

class ObjTest : public StageTest {
protected:
    template <class T = MovieClip>
    static Ref<T> box(const Ref<DisplayObjectContainer>& parent, const QString& name = "box") {
        const auto child = parent->addChild(make<T>());
        child->setName(name);
        child->graphics().fillRect({0, 0, 100, 100}, Qt::red);
        return child;
    }

    using Objects = std::vector<Ref<DisplayObject>>;
    Ref<MovieClip> top = box(stage(), "top");
};

TEST_F(ObjTest, GetTakesTheFirstChildOfTheNameWhateverItsClass) {
    const auto first = box<Shape>(top, "a");
    box(top, "a");
    EXPECT_EQ(Obj::get("a", top), first);
    // The first child called a is a Shape, so asking for a MovieClip gives nothing although a
    // later child would fit.
    EXPECT_FALSE(Obj::get<MovieClip>("a", top));
    // Only direct children are looked at, and here a is one level further down.
    EXPECT_FALSE(Obj::get("a", stage()));
    EXPECT_FALSE(Obj::get("a", nullptr));
}

TEST_F(ObjTest, SearchByClassGoesDeepOnlyThroughClips) {
    const auto inSprite = box<Shape>(box<Sprite>(top));
    const auto inClip = box<Shape>(box(top));
    const auto direct = box<Shape>(top);
    EXPECT_EQ(Obj::findThisClass<Shape>(top), direct);
    // The deep search passes over the shape inside the Sprite and takes the one inside the
    // MovieClip. findAllClass below enters both.
    EXPECT_EQ(Obj::findThisClass<Shape>(top, true), inClip);
    EXPECT_EQ(Obj::findAllClass<Shape>(top), (std::vector{inSprite, inClip, direct}));
    EXPECT_EQ(Obj::getChildIn("box", top).size(), 1U);
}

TEST_F(ObjTest, SearchByNamePutsLaterSubtreesFirst) {
    const auto early = box(box(top), "top");
    const auto leaf = box<Shape>(top, "top");
    const auto late = box(box(top), "top");
    // Matches from deeper subtrees come first, the latest subtree leading, followed by the root
    // itself and its direct child.
    EXPECT_EQ(Obj::getAllChilds("top", top), (Objects{late, early, top, leaf}));
    EXPECT_EQ(Obj::getAllChilds("top", top, true), Objects{top});
    top->setName("other");
    EXPECT_EQ(Obj::getAllChilds("top", top, true), Objects{leaf});
    // No match gives a list with one null entry, so a caller must test the entry and not the size.
    EXPECT_EQ(Obj::getAllChilds("none", top), Objects(1));
    EXPECT_THROW(Obj::getAllChilds("top", nullptr), TextMessage);
}

TEST_F(ObjTest, ScaleAndVisibilityTakeInEveryAncestor) {
    const auto inner = box(box(top));
    top->setScaleY(2);
    inner->setScale(3);
    // Vertically the scales multiply to 2 * 3 = 6, while the horizontal scale of top is still 1,
    // which gives 3.
    EXPECT_EQ(QPointF(Obj::getScale(inner), Obj::getScale(inner, false)), QPointF(3, 6));
    EXPECT_TRUE(Obj::getVisible(inner));
    top->setVisible(false);
    EXPECT_FALSE(Obj::getVisible(inner));
}

TEST_F(ObjTest, ButtonShinesOnlyAfterItsHandlerReturned) {
    box(top);
    QStringList calls;
    Obj::setShineHook(
        {this, [&](const Ref<DisplayObject>& button) { calls += "shine " + button->name(); }});
    // A handler that throws leaves its error to be collected and causes no shine.
    Obj::setButton(top, [] { throw RuntimeError("broken"); });
    driver().tap({50, 50});
    EXPECT_EQ(takeErrors().size(), 1);

    Obj::setButton(top, {this, [&](MouseEvent& click) {
                             calls += click.target().as<DisplayObject>()->name();
                             // The button is removed and the test's reference cleared inside the
                             // handler, yet the shine hook must still receive the button
                             // afterwards.
                             Obj::remove(std::exchange(top, nullptr));
                         }});
    driver().tap({50, 50});
    EXPECT_EQ(calls, (QStringList{"top", "shine top"}));
}

TEST_F(ObjTest, OnlyWhatTakesThePointerAboveATargetCoversIt) {
    box(top, "below");
    const auto target = box(box(top));
    box(target, "inside");
    // Neither an earlier sibling below the target nor a child inside it counts as cover.
    EXPECT_TRUE(Obj::isAccesibleByMouse(target));

    const auto dialog = stage()->addChild(make<Sprite>());
    // The shape covers x from 40 to 140, which leaves the point 10, 10 free.
    box<Shape>(dialog)->setX(40);
    EXPECT_FALSE(Obj::isAccesibleByMouse(target));
    EXPECT_TRUE(Obj::isAccesibleByMouse(target, true, QPointF(10, 10)));
    dialog->setMouseEnabled(false);
    EXPECT_TRUE(Obj::isAccesibleByMouse(target));
    stage()->addChild(make<TextField>());
    EXPECT_TRUE(Obj::isAccesibleByMouse(target));
    // The text field on top is ignored by default and counts as cover when the second argument is
    // false.
    EXPECT_FALSE(Obj::isAccesibleByMouse(target, false));
    Obj::remove(top);
    // A target that has left the stage cannot be reached at all.
    EXPECT_FALSE(Obj::isAccesibleByMouse(target));
}

TEST_F(ObjTest, NoticesGoDownTheTreeParentsFirst) {
    QStringList seen;
    const auto a = box<Sprite>(top, "a");
    for (const Ref<DisplayObject>& each :
         Objects{top, a, box(top, "c"), box(a, "b"), box<Shape>(a)})
        each->addEventListener(Event::CHANGE, this, [&seen, name = each->name()] { seen += name; });
    Obj::dispatchReverse(top, Event(Event::CHANGE));
    // The root does not get the notice itself, and neither does the shape. b comes before c
    // because the subtree of a is finished first.
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));

    seen.clear();
    Obj::onAddSomething(top, {this, [&](const Ref<MovieClip>& clip) { seen += clip->name(); }});
    box<Shape>(a);
    Obj::remove(top);
    box<Shape>(a);
    // Only MovieClips are reported, so the Sprite a and the added shapes are missing.
    EXPECT_EQ(seen, (QStringList{"top", "b", "c"}));
}

TEST_F(ObjTest, ACopiedFieldLooksAlikeButIsEmpty) {
    const auto field = make<TextField>();
    field->setDefaultTextFormat({.size = 31});
    field->setTextColor(0x123456);
    field->setMultiline(true);
    field->setWidth(240);
    field->setHeight(70);
    field->setText("text");
    const auto copy = Obj::copyTextField(field, true);
    EXPECT_EQ(copy->defaultTextFormat().size, 31);
    EXPECT_EQ(copy->textColor(), 0x123456U);
    EXPECT_TRUE(copy->multiline());
    EXPECT_EQ(QSizeF(copy->width(), copy->height()), QSizeF(240, 70));
    EXPECT_TRUE(copy->text().isEmpty());
}

TEST_F(ObjTest, ComingToTheFrontSwapsOrMoves) {
    const Objects start{box(top), box(top), box(top)};
    // This swaps the first and last child and leaves the middle one in place. moveFront below
    // takes the child out and puts it at the end, so the others keep their order.
    Obj::moveToFront(start[0]);
    EXPECT_EQ(top->children(), (Objects{start[2], start[1], start[0]}));
    Obj::moveFront(start[2]);
    EXPECT_EQ(top->children(), (Objects{start[1], start[0], start[2]}));
}

TEST_F(ObjTest, ThePressedObjectIsDescribedOnlyUnderADebugger) {
    box(top, "inner");
    EXPECT_EQ(Obj::displayObjectInfo(top), "");
    // Without a debugger the description is empty, so the flag has to be set before the tap.
    service<SystemFacts>().isDebugger = true;
    Obj::setMouseClickDebugger(stage());
    driver().tap({50, 50});
    EXPECT_TRUE(log().contains("\tName: inner\n\tType: "));
    EXPECT_TRUE(log().contains("\tArea on : (x=0, y=0, w=100, h=100)\n\tLocation: "));
    // The square inside top is hit first, so the path ends with inner.
    EXPECT_TRUE(log().contains(".top.inner."));
}

} // namespace

} // namespace tavelin
