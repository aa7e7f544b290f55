#include "survey/SurveyTest.h"
#include "survey/rest/RestService.h"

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

TEST_F(SlowRepliesTest, WithEveryRequestStalledTheStoredTodosComeAtOnceAndAreAskedForBehind) {
    const std::optional<Date> received = Date::now();
    server.misbehave({Fault::Stall});
    restart();
    advance(3'600'000);
    launch();
    listen(*Manager::todoManager(), {FeedBackEvent::ALL_FORMS_READY});
    int seconds = 0;
    for (; seconds < 120 && heard.isEmpty(); ++seconds)
        advance(1000);
    EXPECT_LE(seconds, 20);
    EXPECT_EQ(takeHeard(), "ALL_FORMS_READY");
    TodoManager& todos = *Manager::todoManager();
    for (const int id : {11, 12, 13, 14})
        EXPECT_TRUE(todos.canBeFilled(id)) << id;
    EXPECT_TRUE(todos.listIsStale());
    EXPECT_EQ(todos.listReceived(), received);

    // A sign-in meets the same silence, and a form's upload its deadline. Each may first wait for a
    // connection, behind the other requests that the server does not answer.
    listen(*Manager::userManager(), {ConnectionEvent::CONNECTION_FAILD});
    Manager::userManager()->logIn("maryam", password);
    startForm();
    forms()->StopFeedback(answers());
    advance(2 * Http::stallTimeout);
    EXPECT_EQ(takeHeard(), "CONNECTION_FAILD");

    // The list and the forms go on being asked for, with the growing delay, and no request stays
    // open for more than a stall while it waits for a connection and then its own limit: another
    // stall for a read, the deadline for an upload. Until the refresh that follows the first list
    // is due.
    for (int second = 0; second < 540; ++second) {
        advance(1000);
        EXPECT_LE(clock().elapsed() - http->oldestOpen().value_or(clock().elapsed()),
                  Http::stallTimeout + RestService::requestDeadline() + 2000);
    }
    // Each list waits out its stall once it has a connection, which it may first wait for.
    const std::vector<qint64> lists = http->times("getmine");
    ASSERT_GE(lists.size(), 7u);
    for (size_t i = 1; i < lists.size(); ++i) {
        const qint64 delay = std::min<qint64>(TodoManager::ReloadTimeOut * qint64(i - 1),
                                              TodoManager::maxReloadTime);
        EXPECT_GE(lists[i] - lists[i - 1], Http::stallTimeout + delay - 1000) << i;
        EXPECT_LE(lists[i] - lists[i - 1],
                  2 * Http::stallTimeout + delay + RestService::requestDeadline())
            << i;
    }
    EXPECT_GT(http->count("Todo/Form"), 4 * 3);
    EXPECT_GE(http->count("SubmitFilledForms"), 4);
    EXPECT_TRUE(takeHeard().empty()) << "the same stored list is no news";

    server.behave();
    server.closeConnections();
    passSeconds(80);
    EXPECT_FALSE(todos.listIsStale());
    EXPECT_THAT(takeHeard(), testing::StartsWith("ALL_FORMS_READY"));
    EXPECT_EQ(server.receivedForms().size(), 1);
}

} // namespace

} // namespace tavelin
