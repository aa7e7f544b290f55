/*
 * Checks fades and frame stepping in AnimData and the deferred calls of FuncManager. The fixture
 * puts a five-frame clip on the stage, and callbacks made by note append to one string, so its
 * content shows both which calls ran and in what order.
 */
#include "foundation/display/AnimData.h"
#include "foundation/display/FuncManager.h"
#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

class AnimationTest : public StageTest {
protected:
    AnimationTest() {
        addArt(R"(<symbol name="Five" frames="5"/>)");
        clip = stage()->addChild(Obj::generateClass("Five")->create<MovieClip>());
    }

    template <class Call = Callback<>>
    Call note(const char* text) {
        // Binding the callback to the fixture ties it to an owner that lives as long as the test.
        return {this, [this, text] { calls += text; }};
    }

    Ref<MovieClip> clip;
    QString calls;
};

TEST_F(AnimationTest, ANewFadeReplacesTheOldOneAndEndsExactly) {
    AnimData::fadeOut(clip, note<AnimData::AfterFade>("out"));
    advanceFrames(10);
    EXPECT_NEAR(clip->alpha(), 0.5, 1e-9);
    // The fade-in takes over at 0.5 and the callback of the fade-out is never called. A negative
    // step still leads up to exactly 1.
    AnimData::fadeIn(clip, note<AnimData::AfterFade>("in"), -0.3);
    advanceFrames(1);
    EXPECT_EQ(calls, "");
    advanceFrames(30);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(calls, "in");
}

TEST_F(AnimationTest, LeavingTheStageDropsAFadeButNotTheStepping) {
    AnimData::fadeOut(clip, note<AnimData::AfterFade>("out"), 0.25);
    AnimData::forward(clip);
    advanceFrames(2);
    Obj::remove(clip);
    advanceFrames(10);
    // Two steps of 0.25 were taken before the removal; the fade stops there, while the stepping
    // goes on to the last frame.
    EXPECT_EQ(clip->alpha(), 0.5);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(AnimationTest, RewindTakesOverAndEndsAtTheFirstFrame) {
    AnimData::forward(clip);
    advanceFrames(3);
    AnimData::rewind(clip);
    advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    advanceFrames(2);
    // The rewind ended at frame 1, so nothing moves the clip away from frame 4 any more.
    clip->gotoAndStop(4);
    advanceFrames(2);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(AnimationTest, QueueRunsOneLiveFunctionAFrameAndSurvivesAnError) {
    // The owner is a temporary that is gone after this statement, so the function is skipped and
    // does not use up a frame.
    FuncManager::callAsyncOnFrame({make<Object>().get(), [] { FAIL(); }});
    FuncManager::callAsyncOnFrame(
        note("a"), [] { throw RuntimeError("broken"); }, note("b"));
    // The second frame belongs to the function that throws, and the queue still goes on to b in
    // the third.
    for (const char* expected : {"a", "a", "ab"}) {
        advanceFrames(1);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(AnimationTest, ChainRunsItsStepsThirtyMillisecondsApart) {
    EXPECT_EQ(FuncManager::callAsync({note("a")}), 0);
    EXPECT_EQ(FuncManager::callAsync({note("b"), note("c"), note("d")}), 0);
    // Within a chain the first step runs at 0 ms, the second at 30 and the third at 60, so d is
    // still waiting at 59.
    advance(59);
    EXPECT_EQ(calls, "abc");
    advance(1);
    EXPECT_EQ(FuncManager::callAsync({note("e")}), 1);
    EXPECT_EQ(calls, "abcde");
}

} // namespace

} // namespace tavelin
