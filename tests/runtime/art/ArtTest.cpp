/*
 * Feeds small pieces of XML art to the library and checks the clips that come out of them. Classes
 * are registered under the names the art uses, the art is added, and a symbol is then created
 * through the registry or the library. Time moves only when a test advances frames, so positions
 * and lifetimes can be checked at an exact frame.
 */
#include "runtime/art/ArtLibrary.h"
#include "support/StageTest.h"

namespace tavelin {
namespace {

using testing::HasSubstr;

constexpr EventType BORN = "born";

// Copies what it sees of itself while its constructor runs, which tells values set beforehand from
// those set later. Its event reaches a listener on the stage only if the clip already has its
// parent by then.
struct Newborn : MovieClip {
    Newborn() : nameAtBirth(name()), xAtBirth(x()), hadChildren(numChildren() > 0) {
        dispatchEvent(Event(BORN, Bubbles::Yes));
    }

    QString nameAtBirth;
    double xAtBirth;
    bool hadChildren;
};

struct Stillborn : MovieClip {
    Stillborn() { throw TextMessage("a control is missing"); }
};

using Art = StageTest;

TEST_F(Art, AChildKnowsItsPlaceInItsConstructorAndLivesOnlyOnItsFrames) {
    ClassRegistry::add<Newborn>("test.Newborn");
    addArt(R"(<symbol name="Newborn" class="test.Newborn"><rect w="5" h="5"/></symbol>
              <symbol name="Root" frames="3">
                <label name="home" frame="2"/>
                <clip name="panel" symbol="Newborn" x="margin+2" on="2"/>
                <rect name="cover" w="9" h="9"/>
              </symbol>)");
    int births = 0;
    stage()->addEventListener(BORN, this, [&] { ++births; });
    const auto root = stage()->placeRoot(*ClassRegistry::find("Root")).as<MovieClip>();
    EXPECT_FALSE(find("panel"));

    root->gotoAndStop("home");
    // A weak reference, so that the test does not itself keep the clip alive past its frame.
    const Weak<Newborn> panel = root->getChildAt(0).as<Newborn>();
    EXPECT_EQ(panel->nameAtBirth, "panel");
    EXPECT_EQ(panel->xAtBirth, 32);
    EXPECT_TRUE(panel->hadChildren);
    EXPECT_TRUE(make<Newborn>()->hadChildren) << "code finds the symbol by the class's name";

    root->nextFrame();
    advanceFrames(1);
    EXPECT_FALSE(panel);
    root->prevFrame();
    // The first visit to frame 2 and the return to it. The one made by code has no parent, so its
    // event does not reach the stage.
    EXPECT_EQ(births, 2);
}

TEST_F(Art, AFailingConstructorLeavesNothingBehind) {
    ClassRegistry::add<Stillborn>("Stillborn");
    // The failing clip sits two levels deep, so its parents are under construction when it throws.
    addArt(R"(<symbol name="Root"><clip><clip class="Stillborn"/></clip></symbol>)");
    EXPECT_THROW(stage()->placeRoot(*ClassRegistry::find("Root")), TextMessage);
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Art, TweensScriptsMasksAndParameters) {
    addArt(R"(<symbol name="Slider" frames="5">
                <param name="w" value="10"/>
                <rect name="bar" w="$w*2" h="50" fill="primary" mask="window">
                  <key frame="1" x="0"/><key frame="5" x="100"/>
                </rect>
                <rect name="window" w="120" h="50"/>
              </symbol>
              <symbol name="Wide" symbol="Slider" w="20+5"/>)");
    const auto clip = stage()->addChild(ArtLibrary::create<MovieClip>("Wide"));
    clip->addFrameScript(5, {this, [&] { clip->stop(); }});
    clip->play();
    advanceFrames(2);
    // The bar moves 100 in four steps, so two frames on, at frame 3, it is at 50. Its width is
    // (20+5)*2 = 50: the parameter is worked out before it is doubled, as pasted text would give
    // 30.
    EXPECT_EQ(find("bar")->getBounds(), QRectF(50, 0, 50, 50));

    advanceFrames(10);
    EXPECT_EQ(clip->currentFrame(), 5);
    // At frame 5 the bar spans 100 to 150 and the mask ends at 120, so 110 shows the fill and 130
    // the background.
    EXPECT_EQ(colorAt({110, 10}), 0x0B6B6F);
    EXPECT_EQ(colorAt({130, 10}), 0xFFFFFF);
    // A new clip from the same class keeps the width of 25 given by Wide; the default of 10 would
    // make the bar 20.
    EXPECT_EQ(clip->objectClass()->create<MovieClip>()->getChildByName("bar")->width(), 50);
}

TEST_F(Art, BadArtNamesFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect w="1" h="1">)", "mismatch"},
        {R"(<rect w="1"/>)", "needs the attribute h"},
        {R"(<rect w="1" h="2*"/>)", "is not a number"},
        {R"(<rect w="1" h="1" fill="mauve"/>)", "is not a colour"},
        {R"(<rect w="1" h="1" colour="text"/>)", "no attribute colour"},
        {R"(<rect w="1" h="1" on="2"/>)", "no frames 2"},
        {R"(<rect w="1" h="1" mask="lost"/>)", "no mask lost"},
        {R"(<icon src="lost" size="9" color="text"/>)", "no icon lost"},
        {R"(<clip symbol="Bad"/>)", "Bad contains itself"},
        {R"(<clip class="no.Such"/>)", "no class no.Such"},
        {R"(<star/>)", "no element <star>"},
    };
    for (const auto& [element, reason] : cases) {
        restart();
        try {
            addArt(QByteArray("<symbol name=\"Bad\">\n") + element + "</symbol>");
            // The fault may come up while the art is added or only here, so both calls are inside
            // the try.
            ArtLibrary::create<MovieClip>("Bad");
            ADD_FAILURE() << "accepted " << element;
        } catch (const RuntimeError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("test.xml:2: "), HasSubstr(reason)));
        }
    }
}

} // namespace
} // namespace tavelin
