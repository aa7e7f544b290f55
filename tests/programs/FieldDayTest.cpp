#include "media/camera/DeviceImage.h"
#include "media/camera/PreparedPhoto.h"
#include "programs/DrivenApp.h"
#include "runtime/core/Errors.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"
#include "support/SampleForm.h"
#include "support/Soak.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QtEndian>

#include <csignal>
#include <future>
#include <set>

namespace tavelin {
namespace {

/// Whatever befalls the application's process, the server ends with every form whose submission the
/// screen confirmed, whole, and with every answer that was given a second before the process ended.
/// Each interview has a choice, a text that tells it from the others, a photograph and a recording.
class FieldDay : public RuntimeTest {
protected:
    FieldDay() {
        sample.add(1, 2)->IsRequired = true;
        const Ref<FormItemViewModel> last = sample.add(8)->Item;
        last->IsVoiceRecordingEnabled = last->IsImageAttachmentEnabled = true;
        startServer(0);
        port = QUrl(server->url()).port();
        folder.set("domain", server->url().toUtf8());
        folder.set("api_key", "key");
        picture.copyTo(folder.file(DeviceImage::fallbackPicture));

        DrivenApp app(arguments());
        app.tapNamed("user_mc");
        app.type("maryam");
        app.tapNamed("pass_mc");
        app.type("bahar1404");
        app.tapNamed("login_mc");
        openTodo(app);
        app.quit();
    }

    /// With one todo, whose table never fills up.
    void startServer(quint16 onPort) {
        server.emplace(StandInServer::Options{
            .apiKey = "key", .receivedFolder = scratchPath("received"), .port = onPort});
        sample.serve(*server);
        server->edit([](SurveyService& service) {
            const QByteArray todo = QJsonDocument(service.data.todos[2].toObject()).toJson();
            service.data.todos = {
                QJsonDocument::fromJson(QByteArray(todo).replace("\"40\"", "\"99999\"")).object()};
        });
    }

    QStringList arguments() {
        return {"--app-dir",     options().appDir,
                "--storage",     options().storageDir,
                "--credentials", scratchPath("credentials"),
                "--size",        "512x384",
                "--camera",      folder.file(DeviceImage::fallbackPicture).path()};
    }

    static void openTodo(DrivenApp& app) {
        app.tap("the todo", DrivenApp::ofClass("TodoLinkItem"));
        app.waitUntil("the todo's page",
                      [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    }

    /// From the todo's page up to the question whether to submit. False when the member is told
    /// that something could not be stored.
    bool ask(DrivenApp& app) {
        // No marker is the beginning of another, so a text cut short tells no interview.
        marker = QString::number(++interviews) + u'.';
        given[marker] = 0;
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        answered(app, 1);
        app.tapNamed("next_mc");
        app.tapNamed("attach_mc");
        app.tapText("دوربین");
        if (!reaches(app, DrivenApp::saying("عکس شما دریافت شد")))
            return false;
        app.tapText("بازگشت");
        app.tapNamed("anser_field_mc");
        app.type(marker);
        answered(app, 2);
        // The recording is written first, and one that the disk refuses is told instead.
        app.tapNamed("next_mc");
        return reaches(app, DrivenApp::saying("بله"));
    }

    /// Gives the answers that the interview has so far the time to reach the disk, unless the disk
    /// may refuse them.
    void answered(DrivenApp& app, int count) {
        app.wait(1000);
        if (!diskMayFail)
            given[marker] = count;
    }

    bool submit(DrivenApp& app) {
        app.tapText("بله");
        if (!reaches(app, DrivenApp::named("b_demo_mc")))
            return false;
        confirmed.insert(marker);
        return true;
    }

    bool interview(DrivenApp& app) { return ask(app) && submit(app); }

    void waitForUploads(DrivenApp& app) {
        app.waitUntil("the uploads", [&] { return whatTheServerLacks().isEmpty(); });
    }

    /// Starts once more, with a connection and a healthy disk.
    void expectNothingLost() {
        DrivenApp app(arguments());
        EXPECT_EQ(failureOf([&] { waitForUploads(app); }), "");
        app.quit();
        EXPECT_EQ(whatTheServerLacks(), QStringList());
        EXPECT_EQ(QDir(options().storageDir + "/stores").entryList({"*damaged*"}), QStringList());
        EXPECT_EQ(QDir(options().storageDir + "/DB").entryList({"lostDB*"}), QStringList());
    }

    SampleForm sample;
    std::optional<StandInServer> server;
    quint16 port = 0;
    std::set<QString> confirmed;
    /// By marker: how many of its answers had their second.
    std::map<QString, int> given;
    bool diskMayFail = false;

private:
    static bool reaches(DrivenApp& app, const DrivenApp::Match& goal) {
        bool reached = false;
        app.waitUntil("the next screen or a complaint", [&] {
            reached = app.find(goal).has_value();
            return reached || app.find(DrivenApp::saying("ذخیره نشد")) ||
                   app.find(DrivenApp::saying(DrivenApp::storageIsFull));
        });
        return reached;
    }

    /// Also checks that the server has no form twice, and none with other answers. A form that was
    /// left open by a kill arrives as left early, with what was answered; one that did not live to
    /// get its text stands for any interview that had only its choice.
    QStringList whatTheServerLacks() {
        std::set<QString> seen;
        int withoutMarker = 0;
        QStringList lacking;
        const auto forms = server->receivedForms();
        for (const auto& [fillId, form] : forms.asKeyValueRange()) {
            const QJsonArray items = form["Items"].toArray();
            const QString text = items.size() > 1 ? items[1]["Value"].toString() : QString();
            const bool isLeft = form["FormFill"]["ProjectFormFillStatusType"] == 2;
            if (items.isEmpty() || items.size() > 2 || items[0]["SelectOptionId"] != 102)
                throw RuntimeError("The server has a wrong form: " + fillId);
            if (!given.contains(text)) {
                if (!isLeft)
                    throw RuntimeError("The server has a finished form without its text: " +
                                       fillId);
                ++withoutMarker;
                continue;
            }
            if (!seen.insert(text).second)
                throw RuntimeError("The server has a repeated form: " + fillId);
            if (confirmed.contains(text) && !hasWholeFiles(fillId))
                lacking.append("the files of " + text);
        }
        for (const auto& [text, count] : given) {
            if (seen.contains(text))
                continue;
            if (count == 2 || confirmed.contains(text))
                lacking.append("the form " + text);
            else if (count == 1 && withoutMarker-- <= 0)
                lacking.append("the choice of " + text);
        }
        return lacking;
    }

    bool hasWholeFiles(const QString& fillId) {
        if (whole.contains(fillId))
            return true;
        const File photo(scratchPath("received/" + fillId + "/2.jpg"));
        const File sound(scratchPath("received/" + fillId + "/2.wav"));
        if (!photo.exists() || !sound.exists() || photo.read() != photograph)
            return false;
        // The tone repeats every second, and every recording is longer than that.
        constexpr qsizetype header = 44;
        constexpr qsizetype second = 88'200;
        const QByteArray wave = sound.read();
        return wave.size() > header + second &&
               qFromLittleEndian<quint32>(wave.constData() + 40) == wave.size() - header &&
               wave.sliced(header + second) == wave.sliced(header).chopped(second) &&
               whole.insert(fillId).second;
    }

    const File picture = File::inApplication(DeviceImage::fallbackPicture);
    const QByteArray photograph = PreparedPhoto::from(picture.read(), 1024, 768).bytes;
    AppFolder folder{scratchPath("app")};
    int interviews = 0;
    QString marker;
    std::set<QString> whole;
};

/// The parameter splits the work, so that its parts can run side by side.
class SplitFieldDay : public FieldDay, public testing::WithParamInterface<int> {
public:
    static constexpr int parts = 4;
};

TEST_P(SplitFieldDay, KillsAtRandomMoments) {
    // One undisturbed run tells how long each stretch takes on this machine.
    std::array<qint64, 4> stretches{};
    const auto work = [&](DrivenApp& app, const std::function<void(int stretch)>& begins) {
        begins(0);
        openTodo(app);
        begins(1);
        EXPECT_TRUE(ask(app));
        app.wait(400);
        begins(2);
        EXPECT_TRUE(submit(app));
        begins(3);
        waitForUploads(app);
        begins(4);
    };
    {
        DrivenApp app(arguments());
        QElapsedTimer timer;
        work(app, [&](int stretch) {
            if (stretch > 0)
                stretches.at(stretch - 1) = timer.nsecsElapsed() / 1000;
            timer.start();
        });
    }

    Dice dice(GetParam());
    for (int kill = 0; kill < repeats(3, 200 / parts); ++kill) {
        // Online, a form is uploaded before the screen confirms it, and the disk proves nothing.
        const bool offline = kill % 3 == 0;
        if (offline)
            server->misbehave({.kind = Fault::Offline});
        // Most kills fall in mid-form, and where the form is stored and uploaded.
        const int target = offline ? 3 : dice.oneOf(std::array{0, 1, 1, 1, 2, 2, 2, 3});
        const std::chrono::microseconds delay(stretches.at(target) * dice.below(1000) / 1000);
        DrivenApp app(arguments());
        std::future<void> killer;
        try {
            work(app, [&](int stretch) {
                if (stretch != target)
                    return;
                killer = std::async(std::launch::async, [delay, id = pid_t(app.processId())] {
                    std::this_thread::sleep_for(delay);
                    ::kill(id, SIGKILL);
                });
            });
        } catch (const DrivenApp::Gone&) {
            ASSERT_TRUE(killer.valid()) << "it ended by itself";
        }
        server->behave();
    }
    expectNothingLost();
    const auto killedInMidForm = std::count_if(given.begin(), given.end(), [&](const auto& each) {
        return each.second > 0 && !confirmed.contains(each.first);
    });
    qInfo() << confirmed.size() << "forms confirmed," << killedInMidForm
            << "killed after an answer and before the confirmation,"
            << server->receivedForms().size() << "arrived";
}

TEST_F(FieldDay, AFormThatWasOpenAtAKillArrivesAsLeftAtItsLastAnswer) {
    {
        DrivenApp app(arguments());
        openTodo(app);
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.wait(20'000);
        app.tapNamed("next_mc");
        app.tapNamed("anser_field_mc");
        app.type("last");
        app.wait(1000);
        app.wait(60'000);
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    DrivenApp app(arguments());
    app.waitUntil("the form", [&] { return !server->receivedForms().isEmpty(); });
    app.quit();

    ASSERT_EQ(server->receivedForms().size(), 1);
    const QJsonObject form = server->receivedForms().first();
    const QJsonObject header = form["FormFill"].toObject();
    EXPECT_EQ(header["ProjectFormFillStatusType"], 2);
    const QJsonArray items = form["Items"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]["SelectOptionId"], 102);
    EXPECT_EQ(items[1]["Value"], "last");
    const auto time = [&](const char* key) {
        return QDateTime::fromString(header[key].toString(), Qt::ISODate).toMSecsSinceEpoch();
    };
    const qint64 length = time("DeviceEndDateTime") - time("DeviceStartDateTime");
    EXPECT_GE(length, 20'000);
    EXPECT_LT(length, 60'000) << "it ends at its last answer, not at the kill";
}

TEST_P(SplitFieldDay, ADiskThatFailsTheNthWrite) {
    const QString countFile = scratchPath("writes");
    const auto runWith = [&](int first, int last) {
        // Offline, so that only the disk can carry the form over to the next run.
        server->misbehave({.kind = Fault::Offline});
        diskMayFail = first > 0;
        DrivenApp app(arguments(),
                      {"LD_PRELOAD=" + QCoreApplication::applicationDirPath() + "/libfull_disk.so",
                       "FULL_DISK_FOLDER=" + options().storageDir, "FULL_DISK_COUNT=" + countFile,
                       QStringLiteral("FULL_DISK_WRITES=%1 %2").arg(first).arg(last)});
        openTodo(app);
        return interview(app);
    };
    ASSERT_TRUE(runWith(0, 0));
    const int writes = int(QFileInfo(countFile).size());
    ASSERT_GT(writes, 4);

    int told = 0;
    int runs = 0;
    // Briefly, the parts try four writes spread from the first to the last.
    const int first = 1 + repeats(GetParam() * (writes - 1) / (parts - 1), GetParam());
    for (int nth = first; nth <= writes; nth += repeats(writes, parts)) {
        for (const int last : {nth, std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(testing::Message() << "writes " << nth << " to " << last << " fail");
            ASSERT_TRUE(runWith(0, 0)) << "a form that is stored before the disk fails";
            told += runWith(nth, last) ? 0 : 1;
            ++runs;
            server->behave();
            expectNothingLost();
        }
    }
    // The last writes are copies of store files that are whole, so nothing is lost with them.
    if (GetParam() < parts - 1)
        EXPECT_GT(told, 0);
    qInfo() << writes << "writes in an interview; told in" << told << "of" << runs << "runs";
}

INSTANTIATE_TEST_SUITE_P(Parts, SplitFieldDay, testing::Range(0, SplitFieldDay::parts));

TEST_F(FieldDay, WithEveryRequestStalledTheDayStartsFromTheStoredTodos) {
    server->misbehave({.kind = Fault::Stall});
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        DrivenApp app(arguments());
        QElapsedTimer real;
        real.start();
        int seconds = 0;
        for (; seconds < 120 && !app.find(DrivenApp::ofClass("TodoLinkItem")); ++seconds)
            app.wait(1000);
        qInfo() << "The stored todos showed after" << seconds << "seconds," << real.elapsed()
                << "ms of real time";
        EXPECT_LE(seconds, 20);
        EXPECT_TRUE(app.find(DrivenApp::saying("فهرست تازه دریافت نشد.")));
        openTodo(app);
        EXPECT_TRUE(interview(app));
        app.quit();
    }
    server->behave();
    expectNothingLost();
}

TEST_F(FieldDay, ABadNetworkAllDay) {
    const std::array faults{Fault::Stall, Fault::CutShort, Fault::DropReply, Fault::Portal,
                            Fault::ErrorPage};
    const QStringList endpoints{"", "", "Feedback/SubmitFilledForms", "Feedback/SubmitFile"};
    Dice dice(0);
    DrivenApp app(arguments());
    openTodo(app);
    for (int round = 0; round < repeats(6, 60); ++round) {
        if (round % 6 == 5) {
            server.reset(); // Connections are refused.
        } else {
            server->behave();
            server->misbehave({.kind = faults.at(round % 6), .endpoint = dice.oneOf(endpoints)});
        }
        ASSERT_TRUE(interview(app));
        for (int seconds = dice.below(repeats(70, 400)); seconds > 0; --seconds)
            app.wait(1000);
        if (!server)
            startServer(port);
    }
    server->behave();
    app.quit();
    expectNothingLost();
    EXPECT_EQ(server->receivedForms().size(), qsizetype(confirmed.size()));
}

} // namespace
} // namespace tavelin
