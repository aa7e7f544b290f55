#include "survey/rest/ReplyLimits.h"

#include "survey/SurveyTest.h"
#include "survey/callers/FilesBinaryData.h"

namespace tavelin {

namespace {

using testing::ElementsAre;

constexpr const char* files = "Files/BinaryData";
constexpr const char* list = "feedback/todo/getmine";

class ReplyLimitsTest : public SurveyTest {
protected:
    static Ref<TodoManager> todos() { return Manager::todoManager(); }

    // Keeps the order of the page, so the comparisons with ElementsAre check the order as well as
    // the ids.
    static std::vector<int> listed() {
        std::vector<int> ids;
        for (const LinkData& link : todos()->getTodosPageData().links1)
            ids.push_back(link.id.toInt());
        return ids;
    }

    /// Gives the first member `count` more todos, copies of the sample's third, each with a map.
    void giveMoreTodos(int count, const QString& mapPrefix = {}) {
        server.edit([&](SurveyService& service) {
            QJsonObject account = service.data.accounts[0].toObject();
            QJsonArray ids = mapPrefix.isEmpty() ? account["TodoIds"].toArray() : QJsonArray();
            QJsonObject model;
            for (const QJsonValue todo : std::as_const(service.data.todos)) {
                if (todo["Todo"]["Id"] == 13)
                    model = todo.toObject();
            }
            for (int i = 0; i < count; ++i) {
                QJsonObject todo = model;
                // Reading a nested object from QJsonObject gives a copy, so the changed one has to
                // be put back. The same holds for the account below.
                QJsonObject inner = todo["Todo"].toObject();
                inner["Id"] = 1000 + i;
                todo["Todo"] = inner;
                // Different file ids make each map a separate download; without a prefix the
                // copies all name the same map as their model.
                if (!mapPrefix.isEmpty())
                    todo["TodoFileUId"] = mapPrefix + QString::number(i);
                service.data.todos.append(todo);
                ids.append(1000 + i);
            }
            account["TodoIds"] = ids;
            service.data.accounts[0] = account;
        });
    }
};

TEST_F(ReplyLimitsTest, AFileThatUnpacksOrStreamsPastItsLimitIsNoReplyAndTheStoredOneStays) {
    launchAndSignIn();
    FilesBinaryData stored;
    stored.load(mapId);
    settle();
    const QByteArray map = stored.data;
    // The comparison below would prove little if the stored map were empty.
    ASSERT_FALSE(map.isEmpty());

    for (const Fault& fault : {Fault{.kind = Fault::Bomb, .endpoint = files, .code = 64},
                               Fault{.kind = Fault::Endless, .endpoint = files}}) {
        SCOPED_TRACE(fault.kind);
        server.behave();
        server.misbehave(fault);
        const auto caller = make<FilesBinaryData>();
        listen(*caller, {RestEvent::SERVER_RESULT, RestEvent::CONNECTION_ERROR});
        caller->load(mapId);
        settle();
        EXPECT_EQ(takeHeard(), "SERVER_RESULT");
        // The event alone looks like a success, because the stored map stands in. These two flags
        // tell the caller that the server's own reply was refused.
        EXPECT_TRUE(caller->replyTooLarge());
        EXPECT_TRUE(caller->replacedAFailure());
        EXPECT_EQ(caller->data, map) << "the stored copy, which stays";

        // Nothing is stored under this name, so nothing can stand in: the same fault now ends in
        // an error and leaves the data empty.
        const auto unknown = make<FilesBinaryData>();
        listen(*unknown, {RestEvent::SERVER_RESULT, RestEvent::CONNECTION_ERROR});
        unknown->load("nothing stored");
        settle();
        EXPECT_EQ(takeHeard(), "CONNECTION_ERROR");
        EXPECT_TRUE(unknown->data.isEmpty());
    }
}

TEST_F(ReplyLimitsTest, SixMapsThatBombLeaveTheTodosListedAndAreNotAskedForAgainAtOnce) {
    // The data is edited before the launch, so the first list the app receives already names the
    // six maps.
    giveMoreTodos(6, "bomb-");
    server.misbehave({.kind = Fault::Bomb, .endpoint = files, .code = 64});
    launchAndSignIn();
    EXPECT_THAT(listed(), ElementsAre(1000, 1001, 1002, 1003, 1004, 1005));
    EXPECT_EQ(http->count("BinaryData"), 6);
    http->forget();
    passSeconds(120);
    EXPECT_EQ(http->count("BinaryData"), 0);
    EXPECT_THAT(listed(), ElementsAre(1000, 1001, 1002, 1003, 1004, 1005));

    // Nothing of them was stored.
    server.misbehave({.kind = Fault::Offline, .endpoint = files});
    const auto offline = make<FilesBinaryData>();
    listen(*offline, {RestEvent::SERVER_RESULT, RestEvent::CONNECTION_ERROR});
    offline->load("bomb-0");
    settle();
    EXPECT_EQ(takeHeard(), "CONNECTION_ERROR");
}

TEST_F(ReplyLimitsTest, AListTooLongForTheDeviceIsRefusedAndTheStoredOneStays) {
    struct Case {
        const char* what;
        int more;
        bool packed;
    };
    // Of a few hundred bytes each: 501 pass the byte limit and are too many; 7,000 are too long.
    for (const auto& [what, more, packed] :
         {Case{"too many", int(FeedbackTodoGetMine::mostTodos) - 3, false},
          Case{"too long, packed", 7000, true}}) {
        SCOPED_TRACE(what);
        server.behave();
        launchAndSignIn();
        // The good list has to be loaded and stored before the server's data grows, or there would
        // be nothing to fall back on.
        ASSERT_THAT(listed(), ElementsAre(11, 12, 13, 14));
        giveMoreTodos(more);
        if (packed)
            server.misbehave({.kind = Fault::Packed, .endpoint = list});

        for (const bool restarted : {false, true}) {
            if (restarted) {
                relaunch();
            } else {
                http->forget();
                todos()->startUpdating();
                settle();
                EXPECT_EQ(http->count("Todo/Form"), 0);
            }
            EXPECT_THAT(listed(), ElementsAre(11, 12, 13, 14)) << "the stored list";
            EXPECT_TRUE(todos()->listTooLong());
            EXPECT_TRUE(todos()->listIsStale());
            // The one request so far is the refused one. The next is due after a full minute, not
            // at 59 seconds.
            passSeconds(59);
            EXPECT_EQ(http->count("getmine"), 1) << "not asked for again at once";
            passSeconds(1);
            EXPECT_EQ(http->count("getmine"), 2);
        }
        restart();
        server.edit([](SurveyService& service) {
            service.data = SampleData::load(SampleData::defaultFolder());
        });
    }
}

} // namespace

} // namespace tavelin
