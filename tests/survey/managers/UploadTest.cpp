/*
 * Sends finished forms and their attached files to a server that misbehaves in chosen ways, then
 * checks what arrived there, what the device still holds and when each attempt was made. A test
 * typically sets a fault, finishes a form, lets the request fail, lifts the fault with behave()
 * and moves the clock to the next attempt. A failed form goes again after 60 seconds. A file goes
 * only once its form has been accepted, and when it alone is left it rests for 300 seconds after a
 * failure. archived() lists the newest form first, so index 0 is the form just finished.
 */
#include "support/FakePermissions.h"
#include "support/ScriptedHttp.h"
#include "survey/SurveyTest.h"
#include "survey/callers/FilesBinaryData.h"
#include "survey/rest/RestService.h"

#include <QRandomGenerator>

namespace tavelin {

namespace {

using testing::ElementsAre;

class UploadTest : public SurveyTest {
protected:
    UploadTest() { launchAndSignIn(); }

    /// Stops a form with a file for each of the questions 1, 2 and so on.
    QString finishForm(const QByteArrayList& files = {"photo"}) {
        // The one-argument finishForm above hides the base's function of the same name, so this
        // call has to be qualified.
        return SurveyTest::finishForm("پاسخ", files);
    }

    /// Until the fault has had its effect.
    void endure(const Fault& fault) {
        // A stalled request stays open until its deadline, so this case has to move the clock,
        // where the other faults need only settle().
        if (fault.kind == Fault::Stall) {
            // Read before the wait, so that requests left from earlier turns of a caller's loop do
            // not satisfy it.
            const size_t before = server.requests(fault.endpoint).size();
            ASSERT_TRUE(waitUntil([&] { return server.requests(fault.endpoint).size() > before; }));
            // An upload's answer is awaited for the request's deadline, from when the link last
            // carried some of what was sent to the server.
            passLinkSeconds(int(RestService::requestDeadline() / 1000) + 30,
                            [&] { return http->openTransfers() == 0; });
            ASSERT_EQ(http->openTransfers(), 0);
            server.behave();
            return;
        }
        settle();
    }

    // Gives 19 faults for one endpoint: six kinds of broken exchange, one bad status and twelve
    // failure codes. A caller's loop body runs once for each, on the same device and with the same
    // clock running on.
    static std::vector<Fault> faultsOf(const QString& endpoint) {
        std::vector<Fault> faults;
        for (const Fault::Kind kind : {Fault::Offline, Fault::Portal, Fault::ErrorPage,
                                       Fault::DropReply, Fault::CutShort, Fault::Stall})
            faults.push_back({kind, endpoint});
        // The body reports no error, so only the status of 500 tells that this reply is a failure.
        faults.push_back({.kind = Fault::Reply,
                          .endpoint = endpoint,
                          .status = 500,
                          .body = R"({"error":false})"});
        // Even codes come with status 200 and odd ones with 400, for example 4 with 200 and 7 with
        // 400, so a failure has to be recognised from the envelope under either status.
        for (int code = 0; code <= 11; ++code)
            faults.push_back({Fault::Failure, endpoint, code, code % 2 == 0 ? 200 : 400});
        return faults;
    }

    // Names the device's copy of an attachment, such as <id>_1.jpg for question 1. The server's
    // copy of the same file is looked up as <id>/1.jpg.
    static File local(const QString& id, int item = 1) {
        return attachmentFolder().resolvePath(QString("%1_%2.jpg").arg(id).arg(item));
    }
};

TEST_F(UploadTest, ADayWithoutAConnectionEndsWithEverythingOnTheServer) {
    server.misbehave({Fault::Offline});
    relaunch();
    ASSERT_TRUE(Manager::todoManager()->getFormFromTodoId(11));
    // There is no connection here, so the map's bytes can only come from what is already on the
    // device.
    FilesBinaryData map;
    map.load(mapId);
    settle();
    EXPECT_EQ(map.data, SampleData::load(SampleData::defaultFolder()).files.value(mapId));

    QMap<QString, QByteArray> files;
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        const QString id = ids.emplace_back(startForm());
        forms()->updateSamplingTable(0, 1);
        // The sizes 300,001, 300,002 and 300,003 leave remainders of 1, 2 and 0 when divided by
        // three, so the photos meet each case of base64 padding. Seeding the generator with the
        // index gives the same bytes on every run.
        QByteArray photo(300'001 + i, '\0');
        std::generate(photo.begin(), photo.end(),
                      [random = QRandomGenerator(i)]() mutable { return char(random()); });
        // The assignment inside the call records the expected content under the server's name for
        // the file. The extension is given with a dot here and without one for the empty text file
        // below, and both have to end as a single dot in the name.
        forms()->attachFileForCurrenQuestion(files[id + "/10108.jpg"] = photo, ".jpg",
                                             question(10108));
        forms()->attachFileForCurrenQuestion(files[id + "/10108.txt"] = "", "txt", question(10108));
        forms()->recordSound(question(10109));
        passSeconds(2);
        // Only the second form passes false, which is why the server is later expected to hold
        // status 2 for it and 1 for the other two.
        ASSERT_TRUE(forms()->StopFeedback(answers("پاسخ " + id), i != 1));
        // The recording is made by the device, so its expected bytes are read from the attachment
        // folder. This has to happen after the form is stopped and before anything is uploaded, as
        // a file is deleted once it has arrived.
        files[id + "/10109.wav"] = attachmentFolder().resolvePath(id + "_10109.wav").read();
        // The first run ends in order and the later two by a crash, so a finished form has to be
        // stored by the time StopFeedback returns, not at exit.
        relaunch(i == 0 ? Ending::Exit : Ending::Crash);
    }
    // A fourth form, started with false. The server is expected to end with exactly the three ids
    // above, so this one must not arrive.
    startForm(false);
    forms()->StopFeedback(answers());
    EXPECT_TRUE(server.receivedForms().isEmpty());

    server.behave();
    passSeconds(60);
    ASSERT_EQ(server.receivedForms().keys(), ids);
    for (const QString& id : ids) {
        const QJsonObject form = server.receivedForms()[id];
        EXPECT_EQ(form["Items"][0]["Value"].toString(), "پاسخ " + id);
        EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"].toInt(), id == ids[1] ? 2 : 1);
    }
    for (auto file = files.begin(); file != files.end(); ++file)
        EXPECT_TRUE(received(file.key()).read() == file.value()) << qPrintable(file.key());
    // Three forms with three files each make nine files, and nine requests mean that no file went
    // twice.
    EXPECT_EQ(http->count(submitFile), files.size());
    EXPECT_TRUE(attachmentFolder().getDirectoryListing().empty());
    EXPECT_EQ(Manager::todoManager()
                  ->getTodoFromTodoId(11)
                  ->SamplingTableModel->SamplingTableValues[2]
                  ->FillCount,
              3);

    // What was sent has to be on record before the crash: the counts cover the new run only, and
    // it must send nothing again.
    relaunch(Ending::Crash);
    EXPECT_EQ(http->count(submitForms) + http->count(submitFile), 0);
}

// Some faults lose only the reply, so the server may already hold a form that the device rightly
// keeps as unsent and sends again. The final count shows that such a form is still counted once.
TEST_F(UploadTest, NoFaultMarksAFormAsSentAndEachIsCountedOnce) {
    for (const Fault& fault : faultsOf(submitForms)) {
        SCOPED_TRACE(testing::Message() << "fault " << fault.kind << ", code " << fault.code);
        server.misbehave(fault);
        const QString id = finishForm();
        endure(fault);
        EXPECT_FALSE(archived()[0]->isSent);
        EXPECT_TRUE(local(id).exists());

        server.behave();
        // A code that signs the member out needs a sign-in; the form waits for its time all the
        // same.
        signIn();
        EXPECT_FALSE(archived()[0]->isSent);
        passSeconds(60);
        EXPECT_TRUE(archived()[0]->isSent);
        EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
    }
    // A submission starts no refresh of its own while that of the sign-in is under way.
    Manager::todoManager()->startUpdating();
    settle();
    const auto cell =
        Manager::todoManager()->getTodoFromTodoId(11)->SamplingTableModel->SamplingTableValues[0];
    EXPECT_EQ(cell->FillCount, 5 + archived().size());
}

// The fault is confined to the file's endpoint, so the form is accepted at once while its file has
// to stay on the device until an upload succeeds.
TEST_F(UploadTest, NoFaultDeletesAFile) {
    for (const Fault& fault : faultsOf(submitFile)) {
        SCOPED_TRACE(testing::Message() << "fault " << fault.kind << ", code " << fault.code);
        server.misbehave(fault);
        const QString id = finishForm();
        endure(fault);
        EXPECT_TRUE(archived()[0]->isSent);
        EXPECT_TRUE(local(id).exists());

        server.behave();
        signIn();
        // The form's only file has failed, and rests.
        passSeconds(300);
        EXPECT_FALSE(local(id).exists());
        EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
    }
}

// Two forms travel in one request and the reply names one. Index 1 is the first form, which is
// marked as sent and loses its local file; index 0 is the second, which has to keep both its state
// and its file.
TEST_F(UploadTest, OnlyTheFormsThatTheReplyNamesAreSent) {
    server.misbehave({Fault::Offline});
    const QString first = finishForm();
    const QString second = finishForm();
    settle();
    server.behave();
    server.misbehave({.kind = Fault::AcceptSome, .code = 1});
    listen(*forms(), {FeedBackEvent::FEEDBACKS_SUBMITED});
    // The next round carries both.
    passSeconds(60);
    EXPECT_EQ(takeHeard(), "FEEDBACKS_SUBMITED");
    EXPECT_TRUE(archived()[1]->isSent);
    EXPECT_FALSE(local(first).exists());
    EXPECT_FALSE(archived()[0]->isSent);
    EXPECT_TRUE(local(second).exists());

    // A reply without any content names no form, so nothing may be marked as sent. The relaunch
    // makes the waiting form go again without a wait.
    answerWith(submitForms, "null");
    relaunch();
    EXPECT_FALSE(archived()[0]->isSent);
}

TEST_F(UploadTest, AnyFailedReplyIsFollowedByAnotherAttemptAfterTheResendRate) {
    // The last two bodies report no error, yet their model is empty or not an object. Neither
    // names the form, so both have to count as failures.
    const Fault refusals[] = {
        {Fault::Failure, submitForms, 7, 500},
        {.kind = Fault::Reply, .endpoint = submitForms, .body = "oops"},
        {.kind = Fault::Reply, .endpoint = submitForms, .body = R"({"error":false,"model":{}})"},
        {.kind = Fault::Reply, .endpoint = submitForms, .body = R"({"error":false,"model":7})"},
    };
    for (const Fault& refusal : refusals) {
        SCOPED_TRACE(refusal.body.isEmpty() ? "a failure envelope" : refusal.body.constData());
        server.behave();
        server.misbehave(refusal);
        http->forget();
        // The clock runs on through the loop, so attempts are compared with this start: one at
        // once, then at 60 and 120 seconds. The fourth, at 180 seconds, meets a server that
        // behaves.
        const qint64 start = service<Clock>().elapsed();
        const QString id = finishForm();
        settle();
        passSeconds(120);
        EXPECT_THAT(http->times(submitForms), ElementsAre(start, start + 60'000, start + 120'000));
        server.behave();
        passSeconds(60);
        EXPECT_TRUE(archived()[0]->isSent);
        EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
    }
}

// Three forms share a request that fails because of the second one. After failuresBeforeSingles
// failures each form goes in its own request, so the other two get through.
TEST_F(UploadTest, AFormThatTheServerKeepsRefusingHoldsBackNoOther) {
    server.misbehave({Fault::Offline});
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(finishForm());
    settle();
    server.behave();
    server.misbehave(
        {.kind = Fault::Failure, .endpoint = submitForms, .code = 7, .bodyHolds = ids[1].toUtf8()});
    // What was counted while there was no connection is forgotten with the run.
    relaunch();
    // With a limit of three, the batch fails at 0 and 60 seconds, and 119 seconds in there have
    // been two requests. The next second brings the third failure and three single requests, six
    // in all. The refused form's later success makes seven.
    passSeconds(60 * (FeedbackUploader::failuresBeforeSingles - 1) - 1);
    EXPECT_EQ(http->count(submitForms), FeedbackUploader::failuresBeforeSingles - 1);
    EXPECT_TRUE(server.receivedForms().isEmpty());

    passSeconds(1);
    // The batch's third failure, then one request for each form.
    EXPECT_EQ(http->count(submitForms), FeedbackUploader::failuresBeforeSingles + 3);
    EXPECT_EQ(server.receivedForms().keys(), QStringList({ids[0], ids[2]}));
    EXPECT_EQ(received(ids[2] + "/1.jpg").read(), "photo");
    const std::vector<ServerRequest> requests = server.requests(submitForms);
    ASSERT_GE(requests.size(), 3);
    for (auto request = requests.end() - 3; request != requests.end(); ++request)
        EXPECT_EQ(std::ranges::count_if(
                      ids, [&](const QString& id) { return request->body.contains(id.toUtf8()); }),
                  1);

    server.behave();
    passSeconds(60);
    EXPECT_TRUE(server.receivedForms().contains(ids[1]));
    EXPECT_EQ(http->count(submitForms), FeedbackUploader::failuresBeforeSingles + 4);
}

// The fault picks the first file by its base64 text, which is how a file's content appears in a
// request body. The other two have to pass it within the same settling, without waiting for its
// rest.
TEST_F(UploadTest, AFileThatKeepsFailingGoesBehindTheOtherFilesOfItsForm) {
    for (const Fault::Kind kind : {Fault::Offline, Fault::Failure}) {
        SCOPED_TRACE(kind);
        server.behave();
        server.misbehave({.kind = kind,
                          .endpoint = submitFile,
                          .code = 7,
                          .bodyHolds = QByteArray("stuck").toBase64()});
        const QString id = finishForm({"stuck", "second", "third"});
        settle();
        EXPECT_EQ(received(id + "/2.jpg").read(), "second");
        EXPECT_EQ(received(id + "/3.jpg").read(), "third");
        EXPECT_FALSE(received(id + "/1.jpg").exists());
        ASSERT_EQ(archived()[0]->files.size(), 1);

        // Alone, it rests between attempts.
        http->forget();
        passSeconds(299);
        EXPECT_EQ(http->count(submitFile), 0);
        passSeconds(1);
        EXPECT_EQ(http->count(submitFile), 1);
        server.behave();
        passSeconds(300);
        EXPECT_EQ(received(id + "/1.jpg").read(), "stuck");
        EXPECT_TRUE(archived()[0]->files.empty());
    }
}

// The form fails at 0 and 60 seconds and is accepted at 120, all after the sign-out. Its file then
// fails at 120 seconds and, after its rest of 300, arrives at 420.
TEST_F(UploadTest, RetriesGoOnAfterASignOut) {
    server.misbehave({Fault::Offline});
    const QString id = finishForm();
    Manager::userManager()->logoutUser();
    settle();
    passSeconds(60);
    server.behave();
    server.misbehave({Fault::Offline, submitFile});
    passSeconds(60);
    server.behave();
    passSeconds(300);
    EXPECT_THAT(http->times(submitForms), ElementsAre(0, 60'000, 120'000));
    EXPECT_THAT(http->times(submitFile), ElementsAre(120'000, 420'000));
    EXPECT_TRUE(received(id + "/1.jpg").exists());
}

// A later form without files is accepted, left out of the reply or refused. In none of these cases
// may the earlier file go before its rest is over, nor miss its turn afterwards.
TEST_F(UploadTest, FilesGoOnAfterTheirRestWhateverBecomesOfALaterForm) {
    const Fault fates[] = {{Fault::AcceptSome, submitForms, 9},
                           {Fault::AcceptSome, submitForms, 0},
                           {Fault::Failure, submitForms, 7}};
    for (const Fault& fate : fates) {
        server.behave();
        server.misbehave({Fault::Offline, submitFile});
        const QString id = finishForm();
        settle();
        server.behave();
        server.misbehave(fate);
        finishForm({});
        settle();
        EXPECT_FALSE(received(id + "/1.jpg").exists()) << fate.kind << ", code " << fate.code;
        passSeconds(300);
        EXPECT_TRUE(received(id + "/1.jpg").exists()) << fate.kind << ", code " << fate.code;
    }
}

TEST_F(UploadTest, ABacklogTakesTurnsAndNoHopelessFileHoldsItUp) {
    server.misbehave({Fault::Offline});
    QVariantMap ids;
    // The loop makes mostAtOnce + 1 forms whose first file can never be accepted, one more than
    // may upload together. If failing files kept their places, no "fine" file would ever be sent.
    // The map doubles as the reply's model, naming every form as accepted.
    for (size_t i = 0; i <= AttachmentUploader::mostAtOnce; ++i)
        ids[finishForm({"too large", "fine"})] = true;
    ids[finishForm({"forbidden", "fine"})] = true;

    const auto answer = [&](const HttpRequest& request) -> HttpReply {
        if (!request.url.contains("Submit"))
            return {};
        if (request.body.contains(QByteArray("too large").toBase64()))
            return {413, "Request entity too large"};
        if (request.body.contains(QByteArray("forbidden").toBase64()))
            return {200, R"({"error":true,"exceptionType":7})"};
        return {200, JSONParser::stringifyUtf8(QVariantMap{{"error", false}, {"model", ids}})};
    };
    for (int run = 0; run < 2; ++run) {
        restart(Ending::Crash);
        // The scripted network has to be in place after the restart and before the managers are
        // set up, so that their first requests already reach it. The second run starts from what
        // the first left behind at its crash.
        ScriptedHttp& network = ScriptedHttp::install();
        network.answerWith([&](const HttpRequest& request) {
            EXPECT_LE(std::ranges::count_if(network.exchanges(),
                                            [](const auto& each) {
                                                return each.isOpen() &&
                                                       each.request.url.endsWith(submitFile);
                                            }),
                      AttachmentUploader::mostAtOnce);
            return answer(request);
        });
        Contents::setUp();
        Manager::setUp(domain);
        // Long enough for two rests of 300 seconds, so the hopeless files come up again while the
        // backlog is worked through.
        advance(610'000);
    }
    for (const QString& id : ids.keys()) {
        EXPECT_TRUE(local(id, 1).exists());
        EXPECT_FALSE(local(id, 2).exists());
    }
}

// A portal's page in reply to a sign-in has to be reported as a failed connection, not as a
// refused login, and work goes on from the stored form.
TEST_F(UploadTest, BehindACaptivePortalTheDayGoesOnAsWithoutAConnection) {
    server.misbehave({Fault::Portal});
    relaunch();
    listen(*Manager::userManager(), {UserEvent::LOGIN_FAILD, ConnectionEvent::CONNECTION_FAILD});
    signIn();
    EXPECT_EQ(takeHeard(), "CONNECTION_FAILD");
    ASSERT_TRUE(Manager::todoManager()->getFormFromTodoId(11));
    const QString id = finishForm();
    settle();
    server.behave();
    passSeconds(60);
    EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
}

TEST_F(UploadTest, AMissingFileIsDroppedAndAnUnreadableOneWaits) {
    const QString id = finishForm({"gone", "unreadable", "fine"});
    local(id, 1).deleteFile();
    local(id, 2).deleteFile();
    // A directory under the file's name makes a path that exists but cannot be read as a file.
    // Unlike the missing file, it has to stay listed, and it is sent once a readable file takes
    // its place.
    local(id, 2).createDirectory();
    settle();
    EXPECT_EQ(http->count(submitFile), 1);
    EXPECT_EQ(received(id + "/3.jpg").read(), "fine");
    ASSERT_EQ(archived()[0]->files.size(), 1);

    local(id, 2).deleteDirectory();
    local(id, 2).write("readable");
    relaunch();
    EXPECT_EQ(received(id + "/2.jpg").read(), "readable");
    EXPECT_TRUE(archived()[0]->files.empty());
}

TEST_F(UploadTest, FilesWaitForTheStoragePermission) {
    // The fake has to be installed between the restart and the launch, so that the new run asks it
    // for the permission. The form itself does not wait for the answer; only its file does.
    restart();
    FakePermissions& permissions = FakePermissions::install();
    launch();
    settle();
    const QString id = finishForm();
    settle();
    EXPECT_TRUE(archived()[0]->isSent);
    EXPECT_EQ(http->count(submitFile), 0);
    permissions.answer(Permission::Storage, PermissionStatus::Granted);
    settle();
    EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
}

TEST_F(UploadTest, AFileThatChangedOnItsWayIsSentAgainRatherThanDeleted) {
    const QString id = finishForm({"older"});
    // The listener rewrites the file once the form is accepted, when its upload is already due.
    // The first request carries the older content, so its success must not delete the newer one,
    // which takes a second request.
    forms()->addEventListener(FeedBackEvent::FEEDBACKS_SUBMITED, this,
                              [id] { local(id).write("newer"); });
    settle();
    EXPECT_EQ(http->count(submitFile), 2);
    EXPECT_EQ(received(id + "/1.jpg").read(), "newer");
    EXPECT_FALSE(local(id).exists());
}

TEST_F(UploadTest, AttachmentsAreFoundAfterTheStorageFolderHasMoved) {
    server.misbehave({Fault::Offline});
    const QString id = finishForm();
    restart();
    // The folder is renamed between two runs, while nothing is using it. The waiting file is found
    // only if its place is worked out from the current storage folder, not from a full path kept
    // with the form.
    ASSERT_TRUE(QDir().rename(options().storageDir, scratchPath("moved")));
    options().storageDir = scratchPath("moved");
    server.behave();
    relaunch();
    EXPECT_EQ(received(id + "/1.jpg").read(), "photo");
}

} // namespace

} // namespace tavelin
