/*
 * Tests how callers send requests, judge replies and fall back on stored ones. ScriptedHttp takes
 * the place of the network: a test loads, looks at the last request and answers it by hand with
 * reply(), finish() or fail(). The events raised are noted as text such as "SERVER_RESULT(0)" and
 * compared in order, and takeHeard() empties the notes between steps. Time moves only when a test
 * advances the clock.
 */
#include "content/pages/Contents.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"
#include "survey/callers/FeedbackTodoForm.h"
#include "survey/callers/FeedbackTodoGetMine.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/callers/SignInCurrentDate.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

using testing::ElementsAre;

class RestServiceCallerTest : public RuntimeTest {
protected:
    // The member initializers run before this body, so the scripted network is in place by now.
    // The key and the member's ids must be set before a test makes a caller, because a caller
    // takes its headers when it is created.
    RestServiceCallerTest() {
        Contents::setUp();
        Contents::config().set("api_key", QString("KEY"));
        RestService::setUp("http://host/api");
        RestService::setUid("u", "auth");
    }

    /// Notes the source's events as "TYPE(code)", after `mark`.
    void listen(EventDispatcher& source, bool forServerError = true, const QString& mark = {}) {
        for (const EventType type : {RestEvent::SERVER_RESULT, RestEvent::SERVER_RESULT_UPDATE,
                                     RestEvent::CONNECTION_ERROR, RestEvent::SERVER_ERROR}) {
            // Leaving SERVER_ERROR without a listener is a case of its own: a caller whose
            // failures nobody hears reports them differently.
            if (forServerError || type != RestEvent::SERVER_ERROR)
                source.addEventListener(type, this, [this, mark](RestEvent& event) {
                    heard +=
                        mark + QString("%1(%2)").arg(event.type().toString()).arg(event.errorCode);
                });
        }
    }
    QString takeHeard() { return std::exchange(heard, {}).join(u' '); }

    static constexpr const char* oneTodo =
        R"({"error":false,"model":[{"Todo":{"Id":1},"FormId":5}]})";
    ScriptedHttp& http = ScriptedHttp::install();
    QStringList heard;
};

TEST_F(RestServiceCallerTest, SendsWithTheHeadersOfItsCreation) {
    FeedbackTodoForm caller;
    // The caller already exists, so its request still carries "u" and "auth" after the log-out.
    RestService::logOut();
    caller.load(12);
    const HttpRequest request = http.last().request;
    EXPECT_EQ(request.url, "http://host/api//Feedback/Todo/Form");
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_EQ(request.body, R"({"todoId":12})");
    EXPECT_THAT(request.headers,
                ElementsAre(HttpHeader{"api-key", "KEY"},
                            HttpHeader{"Content-Type", "application/json"}, HttpHeader{"dh-U", "u"},
                            HttpHeader{"dh-UAuth", "auth"}));

    // Only a cancel by name cuts a request under way.
    EXPECT_THROW(caller.reLoad(), TextMessage);
    EXPECT_THROW(caller.load(13), TextMessage);
    EXPECT_FALSE(http.last().wasCancelled());
    caller.cansel();
    EXPECT_TRUE(http.last().wasCancelled());
    // Without an argument the repeat waits 20,000: at 19,999 there is still one request, one step
    // later the second, with the same body.
    caller.reLoad();
    advance(19'999);
    EXPECT_EQ(http.count(), 1);
    advance(1);
    EXPECT_EQ(http.count(), 2);
    EXPECT_EQ(http.last().request.body, request.body);
    caller.cansel();
    // A cancel also drops a repeat that is still waiting, so the count stays at 2 after its time
    // has passed.
    caller.reLoad(5);
    caller.cansel();
    advance(10);
    EXPECT_EQ(http.count(), 2);
}

TEST_F(RestServiceCallerTest, TellsRepliesFromNoReply) {
    // The code -1 means that no reply came, and -2 that a reply came but could not be used; other
    // codes are the server's own. A web page counts as no reply even with status 200, and so does
    // a good model with status 500. A failure envelope is believed with status 401, but "error"
    // has to be a boolean, so "Bad gateway" is not one.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"error":false})", "SERVER_RESULT(0)"},
        {200, R"({"model":[]})", "SERVER_ERROR(0)"},
        {200, R"({"error":true,"exceptionType":7})", "SERVER_ERROR(7)"},
        {200, "<!doctype html><p>Sign in", "CONNECTION_ERROR(-1)"},
        {200, R"({"error":false,"modelType":"<html>"})", "SERVER_RESULT(0)"},
        {200, "<Error>busy</Error>", "SERVER_ERROR(-2)"},
        {200, "", "SERVER_ERROR(-2)"},
        {401, R"({"error":true,"exceptionType":4})", "SERVER_ERROR(4)"},
        {500, oneTodo, "CONNECTION_ERROR(-1)"},
        {502, R"({"error":"Bad gateway"})", "CONNECTION_ERROR(-1)"},
        {404, "<html>", "CONNECTION_ERROR(-1)"}};
    // Stored replies are switched off, because the success in the first row could otherwise stand
    // in for a later failure.
    FeedbackTodoGetMine caller({.offlineDataIsOK = false});
    listen(caller);
    for (const auto& [status, body, outcome] : cases) {
        caller.load();
        http.last().reply(body, status);
        EXPECT_EQ(takeHeard(), outcome) << status << ' ' << body;
    }
}

TEST_F(RestServiceCallerTest, AnUnheardFailureIsAnsweredAsNoReplyIs) {
    FeedbackTodoGetMine caller;
    // The caller has no listener for SERVER_ERROR, while the global dispatcher has one.
    listen(caller, false);
    listen(RestService::eventDispatcher(), true, "global:");
    caller.load();
    http.last().reply(R"({"error":true,"exceptionType":2})");
    // The global dispatcher hears the server's code 2 first. The caller then reports a lost
    // connection, as nothing is stored yet.
    EXPECT_EQ(takeHeard(),
              "global:SERVER_ERROR(2) CONNECTION_ERROR(-1) global:CONNECTION_ERROR(-1)");

    // This good reply gets stored and is what the failures below fall back on.
    caller.load();
    http.last().reply(oneTodo);
    takeHeard();
    EXPECT_FALSE(caller.replacedAFailure());
    // The server's code still reaches the global dispatcher, and then the stored reply serves.
    for (const char* failure :
         {R"({"error":true,"exceptionType":2})", R"({"error":false,"model":5})"}) {
        caller.load();
        http.last().reply(failure);
        // The first body carries the server's code 2. In the second the model is a number instead
        // of a list, which gives -2.
        EXPECT_EQ(takeHeard(),
                  QString("global:SERVER_ERROR(%1) SERVER_RESULT(0) global:SERVER_RESULT(0)")
                      .arg(QString(failure).contains("true") ? 2 : -2));
        // The text and the parsed data are both those of the stored reply, not of the failure just
        // received.
        EXPECT_EQ(caller.pureData(), oneTodo);
        EXPECT_EQ(caller.data.at(0)->FormId, 5);
        EXPECT_TRUE(caller.replacedAFailure());
    }

    caller.load();
    http.last().fail();
    EXPECT_EQ(takeHeard(), "SERVER_RESULT(0) global:SERVER_RESULT(0)");
    EXPECT_TRUE(caller.replacedAFailure()) << "no reply stands in as well";
}

TEST_F(RestServiceCallerTest, AStoredReplyServesOnlyItsRequestAndMember) {
    FeedbackTodoForm caller;
    caller.load(12);
    http.last().reply(R"({"error":false})");
    // Listening starts after the first reply, so only the two failures are heard.
    listen(caller);
    caller.load(13);
    http.last().fail();
    RestService::setUid("other", "auth");
    caller.load(12);
    http.last().fail();
    EXPECT_EQ(takeHeard(), "CONNECTION_ERROR(-1) CONNECTION_ERROR(-1)");
}

TEST_F(RestServiceCallerTest, AStoredReplyCanStandInAtOnceAndTellsWhenTheServerGaveIt) {
    FeedbackTodoForm caller;
    listen(caller);
    // With nothing stored, the false result is the whole answer: no event is raised and there is
    // no date.
    EXPECT_FALSE(caller.loadStored(12));
    EXPECT_FALSE(caller.storedReplyDate());
    EXPECT_EQ(takeHeard(), "");

    caller.load(12);
    http.last().reply(R"({"error":false,"model":{"Form":{"Id":7},"Items":{"Items":[]}}})");
    // Taken before the clock moves on, to tell the time of the reply from the time of its later
    // use.
    const Date given = Date::now();
    takeHeard();
    advance(90'000);

    // Without asking the server, and then in place of a reply that does not come.
    EXPECT_TRUE(caller.loadStored(12));
    EXPECT_EQ(http.count(), 1);
    caller.load(12);
    http.last().fail();
    EXPECT_EQ(takeHeard(), "SERVER_RESULT(0) SERVER_RESULT(0)");
    EXPECT_TRUE(caller.replacedAFailure());
    EXPECT_EQ(caller.data->Form->Id, 7);
    EXPECT_EQ(caller.storedReplyDate(), given) << "a reply that stands in is not stored again";
}

TEST_F(RestServiceCallerTest, NothingButTheFileIsTakenOrStoredAsTheFile) {
    // The length is given because the bytes contain a zero; without it the array would end after
    // four of the six.
    const QByteArray picture("\x89PNG\0\xff", 6);
    FilesBinaryData caller;
    caller.load("map");
    http.last().reply(picture);
    // Pages that start with a byte order mark or a comment, an error status, a failure envelope
    // and an empty reply must not pass for the picture.
    const HttpReply others[] = {{200, "\xEF\xBB\xBF\n<!DOCTYPE HTML><p>Sign in"},
                                {200, "<!-- portal --><html>"},
                                {404, "Not found"},
                                {200, R"({"error":true,"exceptionType":7})"},
                                {}};
    for (const HttpReply& reply : others) {
        // A new caller each time, so data left from an earlier load cannot hide a wrong result.
        // Empty data or the stored picture are both accepted.
        FilesBinaryData fresh;
        fresh.load("map");
        http.last().finish(reply);
        EXPECT_TRUE(fresh.data.isEmpty() || fresh.data == picture) << reply.body.constData();
    }
    // Shows that none of the replies above replaced the stored picture.
    FilesBinaryData offline;
    offline.load("map");
    http.last().fail();
    EXPECT_EQ(offline.data, picture);
}

TEST_F(RestServiceCallerTest, InstantModeAsksAgainOnlyForAStaleCopy) {
    // Plays one run of the app, `minutes` after the run before, and returns the events with
    // "asked" or "-" among them. What stands before that word came without waiting for the
    // network.
    const auto loadAfter = [this](int minutes, const QByteArray& newer) {
        // A write that is still queued is never stale; ending the run drains the queue.
        restart();
        clock().setNow(clock().now() + minutes * 60'000);
        // Each run gets its own network whose count starts at zero, so the fixture's `http` is not
        // used here.
        ScriptedHttp& network = ScriptedHttp::install();
        Contents::setUp();
        RestService::setUp("http://host/api");
        FilesBinaryData caller(true);
        listen(caller);
        caller.load("picture");
        heard += network.count() == 0 ? "-" : "asked";
        if (network.count() > 0)
            network.last().reply(newer);
        return takeHeard();
    };
    // Nothing is stored yet, so there is no event until the server has answered.
    EXPECT_EQ(loadAfter(0, "old"), "asked SERVER_RESULT(0)");
    EXPECT_EQ(loadAfter(3, "new"), "SERVER_RESULT(0) -");
    EXPECT_EQ(loadAfter(3, "new"), "SERVER_RESULT(0) -");
    // After a gap of six minutes the stored copy is served first and the server is asked too. It
    // sends the same bytes, so no update follows.
    EXPECT_EQ(loadAfter(6, "old"), "SERVER_RESULT(0) asked");
    // Different bytes raise SERVER_RESULT_UPDATE as a second event after the stored copy was
    // served.
    EXPECT_EQ(loadAfter(6, "new"), "SERVER_RESULT(0) asked SERVER_RESULT_UPDATE(0)");
}

TEST_F(RestServiceCallerTest, TheServersDateFillsTheCallersDate) {
    SignInCurrentDate caller;
    caller.load();
    EXPECT_EQ(http.last().request.method, HttpMethod::Get);
    http.last().reply(R"({"error":false,"model":"soon"})");
    // A date that cannot be read leaves the device's own time.
    EXPECT_EQ(caller.data, Date::now());
    caller.load();
    http.last().reply(R"({"error":false,"model":"1970-01-01T00:00:05.250Z"})");
    // The fraction is dropped: 5.250 seconds become 5000, not 5250.
    EXPECT_EQ(caller.data, Date(5000));
}

TEST_F(RestServiceCallerTest, MissingSetUpIsNamed) {
    // The fixture has set the key, so there is no complaint before the restart.
    EXPECT_FALSE(log().contains("api_key is not set"));
    restart();
    Contents::setUp({.loadConfigFile = true});
    // RestService has not been set up since the restart, so making a caller throws instead of
    // sending to an unknown place.
    EXPECT_THROW(make<FeedbackTodoGetMine>(), TextMessage);
    RestService::setUp("");
    EXPECT_EQ(RestService::domain(), "/");
    EXPECT_TRUE(log().contains("api_key is not set"));
}

} // namespace

} // namespace tavelin
