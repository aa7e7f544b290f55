#include "content/pages/Contents.h"
#include "foundation/dates/LocalDate.h"
#include "survey/SurveyTest.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

/// How forms are grouped into requests, and what a failure of any kind does to the grouping, over
/// the stand-in's faults and a proxy's.
class UploadRoundsTest : public SurveyTest {
protected:
    UploadRoundsTest() { launchAndSignIn(); }

    /// Finished while there is no connection.
    QStringList finishOffline(int count, const QString& answer = "پاسخ") {
        server.misbehave({Fault::Offline});
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(finishForm(answer));
        settle();
        server.behave();
        http->forget();
        server.forgetRequests();
        return ids;
    }
    QStringList arrived() const { return server.receivedForms().keys(); }
    QStringList arrivedOf(const QStringList& ids) const {
        QStringList found;
        for (const QString& id : ids) {
            if (server.receivedForms().contains(id))
                found.push_back(id);
        }
        return found;
    }
    /// The submissions that the server has seen with that form in them.
    qsizetype carrying(const QString& id) const {
        return std::ranges::count_if(server.requests(submitForms), [&](const ServerRequest& each) {
            return each.body.contains(id.toUtf8());
        });
    }
    static QStringList without(QStringList ids, const QString& id) {
        ids.removeAll(id);
        return ids;
    }
};

TEST_F(UploadRoundsTest, ABatchSplitsOnAnyFailureRepliedOrNot) {
    const char* gatewayPage = "<html><head><title>502 Bad Gateway</title></head></html>";
    for (const Fault::Kind kind :
         {Fault::Offline, Fault::ErrorPage, Fault::Portal, Fault::Reply, Fault::Failure}) {
        SCOPED_TRACE(kind);
        const QStringList ids = finishOffline(4);
        // Every request that holds this form meets the fault.
        server.misbehave({.kind = kind,
                          .endpoint = submitForms,
                          .code = 7,
                          .status = kind == Fault::Reply ? 502 : 500,
                          .body = gatewayPage,
                          .bodyHolds = ids[1].toUtf8()});
        // What an earlier run counted is forgotten.
        relaunch();
        passSeconds(60 * (FeedbackUploader::failuresBeforeSingles - 1) - 1);
        EXPECT_EQ(arrivedOf(ids), QStringList());
        passSeconds(1);
        EXPECT_EQ(arrivedOf(ids), without(ids, ids[1]));

        server.behave();
        passSeconds(60);
        EXPECT_EQ(arrivedOf(ids), ids);
    }
}

TEST_F(UploadRoundsTest, FormsGoInBoundedRequestsThatAProxyLetsThrough) {
    // 20,000 letters a form; together well over the proxy's megabyte.
    const QString answer = QString(20'000, QChar(u'ب'));
    QStringList ids = finishOffline(40, answer);
    const QString large = ids.emplace_back(finishOffline(1, QString(300'000, QChar(u'پ'))).front());
    const qint64 bound = FeedbackUploader::mostBytes();
    ASSERT_EQ(bound, 256 * 1024);
    server.misbehave({.kind = Fault::TooLarge, .endpoint = submitForms, .code = 1 << 20});
    relaunch();
    EXPECT_EQ(arrived().size(), ids.size());

    const std::vector<ServerRequest> requests = server.requests(submitForms);
    int alone = 0;
    for (const ServerRequest& request : requests) {
        if (request.bodySize > bound) {
            EXPECT_TRUE(request.body.contains(large.toUtf8()));
            ++alone;
        }
    }
    EXPECT_EQ(alone, 1);
    // Full requests: no more than one above what the forms need at the bound.
    EXPECT_LE(requests.size(), 2 + 40 * (2 * 20'000 + 2'000) / bound + 1);
}

TEST_F(UploadRoundsTest, AProxyThatTakesLessThanTheBoundSplitsTheBatches) {
    const QStringList ids = finishOffline(6, QString(10'000, QChar(u'ب')));
    server.misbehave({.kind = Fault::TooLarge, .endpoint = submitForms, .code = 50'000});
    relaunch();
    passSeconds(60 * (FeedbackUploader::failuresBeforeSingles - 1) - 1);
    EXPECT_EQ(arrived(), QStringList());
    passSeconds(1);
    EXPECT_EQ(arrived(), ids);
    for (const ServerRequest& request : server.requests(submitForms))
        EXPECT_LE(request.bodySize, FeedbackUploader::mostBytes());
}

TEST_F(UploadRoundsTest, TheBoundIsASetting) {
    Contents::config().set("feedBackSendMaxBytes", 10'000.0);
    signIn();
    // Each alone, so none was counted while there was no connection.
    const QStringList ids = finishOffline(3, QString(3'000, QChar(u'ب')));
    passSeconds(60);
    EXPECT_EQ(arrived(), ids);
    const std::vector<ServerRequest> requests = server.requests(submitForms);
    EXPECT_EQ(requests.size(), 3);
    for (const ServerRequest& request : requests)
        EXPECT_LE(request.bodySize, 10'000);
}

TEST_F(UploadRoundsTest, ARefusedFormHoldsBackNoOtherWhileFormsAreFinishedOftenAndBriskly) {
    const QString refused = finishOffline(1).front();
    server.misbehave({.kind = Fault::Failure,
                      .endpoint = submitForms,
                      .code = 7,
                      .bodyHolds = refused.toUtf8()});
    QStringList others;
    for (int i = 0; i < 15; ++i) {
        passSeconds(90);
        others.push_back(finishForm());
        settle();
    }
    others.sort();
    EXPECT_EQ(arrived(), others);
}

TEST_F(UploadRoundsTest, AStopLeavesTheRestOfAFileThatKeepsFailing) {
    server.misbehave({.kind = Fault::Failure,
                      .endpoint = submitFile,
                      .code = 7,
                      .bodyHolds = QByteArray("stuck").toBase64()});
    const QString stuck = finishForm("پاسخ", {"stuck"});
    settle();
    const auto attempts = [&] {
        return std::ranges::count_if(server.requests(submitFile), [&](const ServerRequest& each) {
            return each.body.contains(stuck.toUtf8());
        });
    };
    ASSERT_EQ(attempts(), 1);
    for (int i = 0; i < 4; ++i) {
        passSeconds(60);
        const QString id = finishForm("پاسخ", {"fine"});
        settle();
        EXPECT_EQ(received(id + "/1.jpg").read(), "fine");
    }
    EXPECT_EQ(attempts(), 1);
    passSeconds(60);
    EXPECT_EQ(attempts(), 2);
}

TEST_F(UploadRoundsTest, AStopLeavesAnUploadThatIsUnderWayAlone) {
    const auto attempts = [&] {
        return std::ranges::count_if(server.requests(submitFile), [&](const ServerRequest& each) {
            return each.body.contains(QByteArray("slow").toBase64());
        });
    };
    server.misbehave(
        {.kind = Fault::Stall, .endpoint = submitFile, .bodyHolds = QByteArray("slow").toBase64()});
    const QString slow = finishForm("پاسخ", {"slow"});
    ASSERT_TRUE(waitUntil([&] { return attempts() == 1; }));
    const QString other = finishForm("پاسخ", {"fine"});
    ASSERT_TRUE(waitUntil([&] { return received(other + "/1.jpg").exists(); }));
    EXPECT_EQ(http->count(submitFile), 2);

    server.behave();
    // The stalled upload ends at its deadline, counted from when the link last carried what was
    // sent to the server, and then rests.
    passLinkSeconds(int(RestService::requestDeadline() / 1000) + 30,
                    [&] { return http->openTransfers() == 0; });
    ASSERT_EQ(http->openTransfers(), 0);
    passSeconds(300);
    EXPECT_EQ(received(slow + "/1.jpg").read(), "slow");
}

TEST_F(UploadRoundsTest, AFormStoppedAfterAFailedRequestGoesAloneAndTheOthersAtTheirRound) {
    // The server keeps the form, but the reply is lost on the way.
    server.misbehave({Fault::CutShort, submitForms});
    const QString first = finishForm();
    settle();
    ASSERT_EQ(carrying(first), 1);
    ASSERT_FALSE(archived()[0]->isSent);

    server.behave();
    const QString second = finishForm();
    settle();
    EXPECT_EQ(carrying(second), 1);
    EXPECT_TRUE(archived()[0]->isSent);
    EXPECT_EQ(carrying(first), 1) << "not beside the second, as its body may be on its way still";
    EXPECT_FALSE(archived()[1]->isSent);

    passSeconds(60);
    EXPECT_EQ(carrying(first), 2);
    EXPECT_TRUE(archived()[1]->isSent);
    EXPECT_EQ(carrying(second), 1);
}

TEST_F(UploadRoundsTest, SigningInAgainLeavesTheFormsOnTheirWayInTheirOneRequest) {
    server.misbehave({Fault::Stall, submitForms});
    const QString first = finishForm();
    ASSERT_TRUE(waitUntil([&] { return carrying(first) == 1; }));

    server.behave();
    listen(*Manager::userManager(), {UserEvent::LOGGED_IN});
    Manager::userManager()->logIn("maryam", password);
    ASSERT_TRUE(waitUntil([&] {
        advance(0);
        return !heard.isEmpty() && Manager::todoManager()->getTodoFromTodoId(11);
    }));
    const QString second = finishForm();
    for (int i = 0; i < 5; ++i) {
        advance(1000);
        ASSERT_TRUE(waitUntil([&] {
            advance(0);
            return http->openTransfers() == 1;
        }));
    }
    EXPECT_EQ(carrying(first), 1) << "while its request is open";
    EXPECT_EQ(carrying(second), 0) << "it waits for that request to end";

    // The server never answers that request, which ends at its deadline; the second form goes
    // alone, and the first at the next round. The clock moves a second at a time until the second
    // has reached the server, so that its own request is never left waiting past a silence.
    const qint64 firstSent = http->times(submitForms).back();
    for (qint64 step = 0; step < 2 * RestService::requestDeadline() / 1000; ++step) {
        if (carrying(second) == 1)
            break;
        advance(1000);
        ASSERT_TRUE(waitUntil([&] {
            advance(0);
            return http->oldestOpen() == firstSent || carrying(second) == 1;
        }));
    }
    settle();
    EXPECT_EQ(carrying(second), 1);
    EXPECT_EQ(carrying(first), 1);
    passSeconds(60);
    EXPECT_EQ(carrying(first), 2);
    EXPECT_EQ(arrived().size(), 2);
}

TEST_F(UploadRoundsTest, AFormFinishedWhileFailedFormsWaitIsStoredOnceWhenTheyFallDueDuringIt) {
    // The server hangs up on three forms, and is back when a fourth, long one is finished a little
    // before they are due again; they fall due while it still crosses a slow uplink.
    server.misbehave({Fault::Offline, submitForms});
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(finishForm());
    settle();
    server.behave();
    server.forgetRequests();
    passSeconds(54);
    server.limitLink({.uplink = 2 * 1024});
    const QString late = finishForm(QString(10'000, QChar(u'ب')));
    ids.push_back(late);
    ASSERT_TRUE(waitUntil([&] { return http->openTransfers() == 1; }));
    const auto allSent = [] {
        return std::ranges::all_of(archived(), [](const auto& entry) { return entry->isSent; });
    };
    passLinkSeconds(120, allSent);
    server.limitLink({});
    EXPECT_TRUE(allSent());
    EXPECT_EQ(carrying(late), 1);
    for (const QString& id : ids)
        EXPECT_TRUE(arrived().contains(id)) << id.toStdString();
}

TEST_F(UploadRoundsTest, EachFormWaitsTheResendPeriodFromItsOwnFailure) {
    server.misbehave({Fault::Offline, submitForms});
    finishForm();
    settle();
    passSeconds(55);
    finishForm();
    settle();
    server.behave();
    // Newest first.
    passSeconds(5);
    EXPECT_TRUE(archived()[1]->isSent);
    EXPECT_FALSE(archived()[0]->isSent) << "5 s after its own failure";
    passSeconds(54);
    EXPECT_FALSE(archived()[0]->isSent);
    passSeconds(1);
    EXPECT_TRUE(archived()[0]->isSent);
}

TEST_F(UploadRoundsTest, SigningInAgainLeavesAFailedFormToItsTimeAndWhatWasCounted) {
    // Two forms that the server keeps refusing together come to go alone; the same member signing
    // in again while nothing is on its way neither sends them at once nor puts them back together.
    const QStringList ids = finishOffline(2);
    server.misbehave({.kind = Fault::Failure, .endpoint = submitForms, .code = 7});
    relaunch();
    passSeconds(60 * (FeedbackUploader::failuresBeforeSingles - 1));
    server.forgetRequests();
    passSeconds(30);
    const qsizetype tries = http->count(submitForms);
    signIn();
    EXPECT_EQ(http->count(submitForms), tries) << "not again at once";

    server.behave();
    passSeconds(29);
    EXPECT_EQ(arrived(), QStringList());
    passSeconds(1);
    EXPECT_EQ(arrived(), ids);
    for (const ServerRequest& request : server.requests(submitForms))
        EXPECT_FALSE(request.body.contains(ids[0].toUtf8()) &&
                     request.body.contains(ids[1].toUtf8()))
            << "they go alone";
}

TEST_F(UploadRoundsTest, ATricklingReplyEndsAtTheDeadlineAsNoReply) {
    for (const int deadline : {0, 20'000}) {
        SCOPED_TRACE(deadline);
        if (deadline)
            Contents::config().set("requestDeadline", double(deadline));
        signIn();
        server.misbehave({Fault::Trickle, submitForms});
        const QString id = finishForm();
        // Each KiB read earns a second, and the trickle goes on for those too.
        const double earned = 1 / (1 - double(Fault::trickleRate) / Http::slowestRate);
        ASSERT_NEAR(secondsOfTrickle(120), (deadline ? deadline : 60'000) / 1000 * earned + 1, 1);
        EXPECT_FALSE(archived()[0]->isSent);

        // It goes again at the next round.
        server.behave();
        passSeconds(60);
        EXPECT_TRUE(archived()[0]->isSent);
        EXPECT_TRUE(arrived().contains(id));
    }
}

TEST_F(UploadRoundsTest, TwoDevicesThatFinishAFormInTheSameMillisecondSendTwoIds) {
    server.misbehave({Fault::Offline, submitForms});
    LocalDate::update(Date(1'800'000'000'000));
    const QString first = finishForm("یکم");
    const QString firstStorage = options().storageDir;

    restart();
    options().storageDir = scratchPath("another device");
    launchAndSignIn();
    LocalDate::update(Date(1'800'000'000'000));
    const QString second = finishForm("دوم");
    ASSERT_TRUE(first.endsWith("1800000000000"));
    ASSERT_TRUE(second.endsWith("1800000000000"));
    EXPECT_NE(first, second);

    server.behave();
    passSeconds(60);
    restart();
    options().storageDir = firstStorage;
    relaunch();
    ASSERT_EQ(arrived().size(), 2);
    EXPECT_EQ(server.receivedForms()[first]["Items"][0]["Value"].toString(), "یکم");
    EXPECT_EQ(server.receivedForms()[second]["Items"][0]["Value"].toString(), "دوم");
}

} // namespace

} // namespace tavelin
