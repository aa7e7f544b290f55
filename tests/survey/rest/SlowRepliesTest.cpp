#include "survey/SurveyTest.h"
#include "survey/rest/RestService.h"

#include <QJsonArray>

namespace tavelin {

namespace {

class SlowRepliesTest : public SurveyTest {
protected:
    SlowRepliesTest() { launchAndSignIn(); }
};

TEST_F(SlowRepliesTest, ALateListGivesWayToTheStoredOneWhichTheWholeListThenReplaces) {
    // The sign-in's list is stored; the server's has since lost a todo.
    server.edit([](SurveyService& service) {
        QJsonArray kept;
        for (const QJsonValue& todo : std::as_const(service.data.todos)) {
            if (todo["Todo"]["Id"] != 14)
                kept.append(todo);
        }
        service.data.todos = kept;
    });
    struct Case {
        Fault fault;
        bool comesWhole;
    };
    for (const auto& [fault, comesWhole] :
         {Case{{.kind = Fault::Drip, .endpoint = "feedback/todo/getmine"}, false},
          Case{{.kind = Fault::Trickle, .endpoint = "feedback/todo/getmine"}, false},
          Case{{.kind = Fault::Drip, .endpoint = "feedback/todo/getmine", .code = 200}, true}}) {
        SCOPED_TRACE(testing::Message() << fault.kind << " " << fault.code);
        server.behave();
        server.misbehave(fault);
        restart();
        launch();
        TodoManager& todos = *Manager::todoManager();
        listen(todos, {FeedBackEvent::ALL_FORMS_READY});
        EXPECT_EQ(secondsOfTrickle(120, [&] { return !heard.isEmpty(); }),
                  TodoManager::listPatience / 1000);
        EXPECT_EQ(takeHeard(), "ALL_FORMS_READY");
        EXPECT_TRUE(todos.listIsStale());
        EXPECT_TRUE(todos.canBeFilled(14)) << "the stored list";
        EXPECT_EQ(http->count("getmine"), 1) << "the list goes on coming";
        if (!comesWhole)
            continue;

        ASSERT_NEAR(secondsOfTrickle(120), 30, 25);
        EXPECT_FALSE(todos.listIsStale());
        EXPECT_FALSE(todos.getTodoFromTodoId(14));
        EXPECT_TRUE(todos.canBeFilled(11));
        EXPECT_EQ(takeHeard(), "ALL_FORMS_READY");
    }
}

TEST_F(SlowRepliesTest, AnAcceptedFormLeavesATricklingListOnItsWay) {
    // The stored list stands in for the late one, which goes on coming; a form is accepted
    // meanwhile, which asks for a refresh.
    server.misbehave({.kind = Fault::Drip, .endpoint = "feedback/todo/getmine", .code = 200});
    server.forgetRequests();
    restart();
    launch();
    TodoManager& todos = *Manager::todoManager();
    listen(todos, {FeedBackEvent::ALL_FORMS_READY});
    ASSERT_EQ(secondsOfTrickle(120, [&] { return !heard.isEmpty(); }),
              TodoManager::listPatience / 1000);
    ASSERT_TRUE(todos.listIsStale());
    takeHeard();
    finishForm();
    ASSERT_TRUE(waitUntil([&] {
        advance(0);
        return archived()[0]->isSent;
    }));
    ASSERT_GE(secondsOfTrickle(120, [&] { return !todos.listIsStale(); }), 0);
    EXPECT_EQ(http->count("getmine"), 1);
    EXPECT_EQ(server.requests("feedback/todo/getmine").size(), 1u);
}

TEST_F(SlowRepliesTest, LateFormsGiveWayToTheStoredOnes) {
    // The list comes at once, and each form a byte at a time.
    server.misbehave({.kind = Fault::Drip, .endpoint = "Feedback/Todo/Form"});
    restart();
    launch();
    TodoManager& todos = *Manager::todoManager();
    listen(todos, {FeedBackEvent::ALL_FORMS_READY});
    // The forms are asked for once the list is in, which the clock waits for.
    ASSERT_TRUE(waitUntil([&] {
        advance(0);
        return todos.getTodos().has_value();
    }));
    EXPECT_EQ(secondsOfTrickle(120, [&] { return !heard.isEmpty(); }),
              TodoDownloads::formPatience / 1000);
    EXPECT_EQ(takeHeard(), "ALL_FORMS_READY");
    EXPECT_FALSE(todos.listIsStale());
    for (const int id : {11, 12, 13, 14})
        EXPECT_TRUE(todos.canBeFilled(id)) << id;
    EXPECT_EQ(http->count("Todo/Form"), 4) << "each goes on coming";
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
    // stall for a read, the deadline for an upload, which grows for forms that went unanswered.
    // Until the refresh that follows the first list is due.
    for (int second = 0; second < 540; ++second) {
        advance(1000);
        EXPECT_LE(clock().elapsed() - http->oldestOpen().value_or(clock().elapsed()),
                  Http::stallTimeout +
                      FeedbackUploader::longestWait * RestService::requestDeadline() + 2000);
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
    // A minute apart, after waits of one, two and four.
    EXPECT_GE(http->count("SubmitFilledForms"), 3);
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
