#include "survey/SurveyTest.h"

namespace tavelin {

namespace {

class SlowRepliesTest : public SurveyTest {
protected:
    SlowRepliesTest() { launchAndSignIn(); }
};

TEST_F(SlowRepliesTest, ATodoListThatTricklesGivesWayToTheStoredOneAtTheDeadline) {
    listen(*Manager::todoManager(), {FeedBackEvent::TODOS_READY, FeedBackEvent::ALL_FORMS_READY});
    server.misbehave({Fault::Trickle, "feedback/todo/getmine"});
    Manager::todoManager()->startUpdating();
    // Give or take a second that the trickle has earned.
    ASSERT_NEAR(secondsOfTrickle(120), 61, 1);
    EXPECT_EQ(takeHeard(), "TODOS_READY ALL_FORMS_READY");
    EXPECT_TRUE(Manager::todoManager()->getFormFromTodoId(11));
}

} // namespace

} // namespace tavelin
