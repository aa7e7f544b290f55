#include "media/camera/DeviceImage.h"
#include "programs/DrivenApp.h"
#include "runtime/io/DeferredWrite.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"
#include "support/SampleForm.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <map>

namespace tavelin {
namespace {

/// What an interviewer has seen or given is on the disk when the application ends, the way a
/// tablet ends it: a regular exit, or a kill by the system soon after going to the background.
class Exits : public RuntimeTest {
protected:
    Exits() {
        sample.add(1, 2)->IsRequired = true;
        sample.add(8);
        server.emplace(
            StandInServer::Options{.apiKey = "key", .receivedFolder = scratchPath("received")});
        sample.serve(*server);
        server->edit([](SurveyService& service) {
            const QJsonObject todo = service.data.todos[2].toObject();
            service.data.todos = {todo};
        });
        folder.set("domain", server->url().toUtf8());
        folder.set("api_key", "key");
    }

    QStringList arguments() {
        return {"--app-dir",     options().appDir,           "--storage", options().storageDir,
                "--credentials", scratchPath("credentials"), "--size",    "512x384"};
    }

    static void signIn(DrivenApp& app) {
        app.tapNamed("user_mc");
        app.type("maryam");
        app.tapNamed("pass_mc");
        app.type("bahar1404");
        app.tapNamed("login_mc");
    }

    /// A run that signs the member in and ends once the todo is listed, so that the next run
    /// starts signed in with the todo stored.
    void signInOnce() {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        app.quit();
    }

    static void waitForTheTodo(DrivenApp& app) {
        app.waitUntil("the todo",
                      [&] { return app.find(DrivenApp::ofClass("TodoLinkItem")).has_value(); });
    }

    static void openTodo(DrivenApp& app) {
        app.tap("the todo", DrivenApp::ofClass("TodoLinkItem"));
        app.waitUntil("the todo's page",
                      [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    }

    /// Goes to the background, and lets the system end the process a second later.
    static void killInTheBackground(DrivenApp& app) {
        app.background();
        QThread::sleep(1);
        ::kill(pid_t(app.processId()), SIGKILL);
    }

    /// From the todo's page to the question whether to submit.
    static void answer(DrivenApp& app, const QString& text) {
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.tapNamed("next_mc");
        app.tapNamed("anser_field_mc");
        app.type(text);
        app.wait(100);
        app.tapNamed("next_mc");
        app.waitUntil("the question whether to submit",
                      [&] { return app.find(DrivenApp::saying("بله")).has_value(); });
    }

    /// Puts another store's whole file in the place of the store file whose name begins so, as a
    /// misdirected write or a restore of the wrong file leaves it.
    void overwriteWithAnotherStore(const QString& prefix) {
        const QDir stores(options().storageDir + "/stores");
        const QStringList found = stores.entryList({prefix + "*.store"}, QDir::Files);
        ASSERT_EQ(found.size(), 1) << found.join(' ').toStdString();
        const QString target = stores.filePath(found.first());
        QFile other(stores.filePath("lastSavedLanguage.store"));
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(other.readAll()), other.size());
    }

    /// The files that were set aside, with the bytes of each.
    QMap<QString, QByteArray> setAside() {
        const QDir stores(options().storageDir + "/stores");
        QMap<QString, QByteArray> files;
        for (const QString& name : stores.entryList({"*.damaged-*"}, QDir::Files)) {
            QFile file(stores.filePath(name));
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return files;
    }

    QByteArray otherStoresFile() {
        QFile file(options().storageDir + "/stores/lastSavedLanguage.store");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Each form of each submission that the server has seen, in the order they came.
    std::vector<QJsonObject> submittedForms() {
        std::vector<QJsonObject> forms;
        for (const ServerRequest& request : server->requests("Feedback/SubmitFilledForms")) {
            for (const QJsonValue form : QJsonDocument::fromJson(request.body).array())
                forms.push_back(form.toObject());
        }
        return forms;
    }
    /// How many submissions each fill id was in.
    std::map<QString, int> submissionsByFillId() {
        std::map<QString, int> counts;
        for (const QJsonObject& form : submittedForms())
            ++counts[form["FormFill"]["DeviceUniqueId"].toString()];
        return counts;
    }
    /// The text that `answer` gave, of each form of each submission, sorted.
    QStringList submittedTexts() {
        QStringList texts;
        for (const QJsonObject& form : submittedForms())
            texts += form["Items"][1]["Value"].toString();
        texts.sort();
        return texts;
    }
    /// Answers, confirms, and waits for the todo's page.
    static void confirm(DrivenApp& app, const QString& text) {
        answer(app, text);
        app.tapText("بله");
        app.waitUntil("the todo's page again",
                      [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    }

    /// Lets the form be sent, and a second time if it were twice on the device.
    QJsonObject theOneFormThatArrives() {
        server->forgetRequests();
        DrivenApp app(arguments());
        app.waitUntil("the form", [&] { return !server->receivedForms().isEmpty(); });
        expectEachFormSentOnce(app);
        app.quit();
        const auto forms = server->receivedForms();
        EXPECT_EQ(forms.size(), 1);
        return forms.first();
    }

    /// Lets the application's clock pass the round at which a form that is on the device twice
    /// would go again, a second at a time so that what each second sends can reach the server.
    static void passTheNextRound(DrivenApp& app) {
        constexpr qint64 roundAndItsRequest = 60'000 + 5'000;
        for (qint64 waited = 0; waited < roundAndItsRequest; waited += 1000)
            app.wait(1000);
    }
    /// Passes that round, then expects no form in the submissions since `forgetRequests` more than
    /// once. The stand-in keeps the first copy of a fill id, so only its requests show a second.
    void expectEachFormSentOnce(DrivenApp& app) {
        passTheNextRound(app);
        const std::map<QString, int> copies = submissionsByFillId();
        EXPECT_FALSE(copies.empty());
        for (const auto& [id, count] : copies)
            EXPECT_EQ(count, 1) << id.toStdString();
    }

    /// The environment of a run on a disk that refuses every write below `path`, a folder or a
    /// file, as a full one does; `more` may name the code of the failure, or a file that must
    /// exist for writes to fail.
    QStringList refusingWritesBelow(const QString& path, const QStringList& more = {}) {
        return QStringList{"LD_PRELOAD=" + QCoreApplication::applicationDirPath() +
                               "/libfull_disk.so",
                           "FULL_DISK_FOLDER=" + path, "FULL_DISK_COUNT=" + scratchPath("writes"),
                           "FULL_DISK_WRITES=1 1000000000"} +
               more;
    }
    /// A run whose storage fills up when `fill` is called, and has room again after `free`.
    QStringList fillingUp() {
        return refusingWritesBelow(options().storageDir, {"FULL_DISK_WHILE=" + full.path()});
    }
    void fill() { full.write("full"); }
    void free() { full.deleteFile(); }
    /// The draft from which a store file is written.
    QString draftOf(const QString& storeFile) {
        const QByteArray digest =
            QCryptographicHash::hash(storeFile.toUtf8(), QCryptographicHash::Sha256);
        return options().storageDir + "/stores/." + QString::fromLatin1(digest.toHex().left(16)) +
               ".part";
    }
    /// Waits for the notice that the storage is full, and closes it.
    static void toldTheStorageIsFull(DrivenApp& app) {
        app.waitUntil("the notice",
                      [&] { return app.find(DrivenApp::saying("دستگاه پر است")).has_value(); });
        app.tapText("بازگشت");
    }

    SampleForm sample;
    std::optional<StandInServer> server;
    AppFolder folder{scratchPath("app")};
    const File full{scratchPath("full")};
};

/// With the form opened once before the kill, or only the todo listed.
class FirstDownload : public Exits, public testing::WithParamInterface<bool> {};

TEST_P(FirstDownload, IsKeptWhenTheSystemEndsTheApplicationInTheBackground) {
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        if (GetParam()) {
            openTodo(app);
            app.tapNamed("add_mc");
            app.waitUntil("the questions",
                          [&] { return app.find(DrivenApp::saying("گزینه 102")).has_value(); });
        }
        killInTheBackground(app);
    }
    server.reset();
    DrivenApp app(arguments());
    waitForTheTodo(app);
    openTodo(app);
    answer(app, "offline");
    app.tapText("بله");
    app.waitUntil("the todo's page again",
                  [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    app.quit();
}

INSTANTIATE_TEST_SUITE_P(FormOpened, FirstDownload, testing::Bool());

TEST_F(Exits, AnAnswerGivenJustBeforeQuittingIsThereAtTheNextStart) {
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        openTodo(app);
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.quit();
    }
    DrivenApp app(arguments());
    app.waitUntil("the form", [&] { return !server->receivedForms().isEmpty(); });
    app.quit();
    const QJsonObject form = server->receivedForms().first();
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 2);
    const QJsonArray items = form["Items"].toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]["SelectOptionId"], 102);
}

/// While the prompt of the free-text option is open the option answers nothing, so a kill then
/// leaves that question unanswered and the answers before it as they were.
TEST_F(Exits, AKillWithTheFreeTextPromptOpenLeavesItsQuestionUnanswered) {
    sample.add(2, 1)->Item->IsNewListItemAllowed = true;
    sample.serve(*server);
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        openTodo(app);
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.tapNamed("next_mc");
        app.tapNamed("anser_field_mc");
        app.type("typed");
        app.wait(100);
        app.tapNamed("next_mc");
        app.tapText("گزینه 301");
        app.tapText("سایر…");
        app.waitUntil("the prompt", [&] {
            return app.find(DrivenApp::saying("سایر موارد را بنویسید.")).has_value();
        });
        app.tap("the prompt's field", DrivenApp::ofClass("PopField"));
        app.type("half");
        app.wait(1000);
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    const QJsonObject form = theOneFormThatArrives();
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 2);
    QStringList answers;
    for (const QJsonValue item : form["Items"].toArray()) {
        answers += QStringLiteral("%1:%2:%3")
                       .arg(item["FormItemId"].toInt())
                       .arg(item["SelectOptionId"].toInt())
                       .arg(item["Value"].toString());
    }
    EXPECT_EQ(answers, (QStringList{"1:102:", "2:0:typed", "3:301:"}));
}

/// The answers are on the disk; then the storage fills up, and not even the small list of waiting
/// forms fits. The member is told that the form is in memory alone. Whatever happens next, the form
/// arrives once: as the member confirmed it once there is room, or as left early with what the
/// disk held when the application ends before.
TEST_F(Exits, AFormWhoseClosingWriteFailedArrivesOnceAfterTheDiskHasRoom) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    const auto told = [](DrivenApp& app) {
        app.waitUntil("the complaint", [&] {
            return app.find(DrivenApp::saying("فرم در دستگاه ذخیره نشد")).has_value() &&
                   app.find(DrivenApp::saying("فقط در حافظهٔ برنامه")).has_value() &&
                   !app.find(DrivenApp::saying("در انتظار")).has_value();
        });
    };
    auto app = std::make_unique<DrivenApp>(arguments(), fillingUp());
    openTodo(*app);
    answer(*app, "healthy");
    app->tapText("بله");
    app->waitUntil("the todo's page again",
                   [&] { return app->find(DrivenApp::named("b_demo_mc")).has_value(); });

    // Killed before the disk has room, the confirmation is lost, as the member was told, but not
    // the open form's copy.
    answer(*app, "refused");
    app->wait(1000);
    fill();
    app->tapText("بله");
    told(*app);
    ::kill(pid_t(app->processId()), SIGKILL);
    // Until it has ended, it holds the storage folder.
    app.reset();

    // Room comes back, as when the member has deleted a few photographs, before the kill.
    free();
    app = std::make_unique<DrivenApp>(arguments(), fillingUp());
    openTodo(*app);
    answer(*app, "kept");
    app->wait(1000);
    fill();
    app->tapText("بله");
    told(*app);
    free();
    killInTheBackground(*app);
    app.reset();

    server->behave();
    app = std::make_unique<DrivenApp>(arguments());
    app->waitUntil("the forms", [&] { return server->receivedForms().size() >= 3; });
    app->wait(5000);
    app->quit();
    std::map<QString, QJsonObject> byText;
    for (const QJsonObject& form : server->receivedForms()) {
        const QJsonArray items = form["Items"].toArray();
        const QString text = items.size() > 1 ? items[1]["Value"].toString() : QString();
        EXPECT_TRUE(byText.emplace(text, form).second) << "twice: " << text.toStdString();
    }
    ASSERT_EQ(byText.size(), 3u);
    for (const auto& [text, status] : {std::pair("healthy", 1), {"kept", 1}, {"refused", 2}}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(byText.contains(text));
        const QJsonObject& form = byText.at(text);
        EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], status);
        EXPECT_EQ(form["Items"][0]["SelectOptionId"], 102);
    }
}

/// The stored form lies in a store file of its own; another store's file in its place is damage,
/// and the copy stands in.
TEST_F(Exits, AnOpenFormWhoseStoreFileHoldsAnotherStoreArrivesFromTheCopy) {
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        openTodo(app);
        answer(app, "open");
        app.quit();
    }
    overwriteWithAnotherStore("MyGlobalStorageApart-");
    const QByteArray foreign = otherStoresFile();
    const QJsonObject form = theOneFormThatArrives();
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.firstKey().startsWith("MyGlobalStorageApart-"));
    EXPECT_EQ(aside.first(), foreign);
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 2);
    EXPECT_EQ(form["Items"][0]["SelectOptionId"], 102);
    EXPECT_EQ(form["Items"][1]["Value"], "open");
}

/// Without the device identifier no stored entry is found again, the waiting forms among them.
TEST_F(Exits, AFormWaitsWhileTheIdentifiersStoreFileHoldsAnotherStore) {
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        server->misbehave({.kind = Fault::Offline});
        openTodo(app);
        answer(app, "waiting");
        app.tapText("بله");
        app.waitUntil("the todo's page again",
                      [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
        app.quit();
    }
    ASSERT_TRUE(server->receivedForms().isEmpty());
    overwriteWithAnotherStore("DevicePrefrence");
    const QByteArray foreign = otherStoresFile();
    server->behave();
    const QJsonObject form = theOneFormThatArrives();
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.firstKey().startsWith("DevicePrefrence.store.damaged-"));
    EXPECT_EQ(aside.first(), foreign);
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 1);
    EXPECT_EQ(form["Items"][0]["SelectOptionId"], 102);
    EXPECT_EQ(form["Items"][1]["Value"], "waiting");
}

/// The archive is megabytes after a month; the small files still fit. Two forms are confirmed, one
/// is left open at a kill and settled as left early by the next start, another is confirmed after
/// it; each run ends with a kill. With room at last, each arrives once, as it was stopped.
TEST_F(Exits, FormsThatTheArchiveCannotTakeArriveOnceAfterKillsAndRoom) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    const QStringList archiveRefused = refusingWritesBelow(draftOf("MyGlobalStoragebigData.store"));
    const auto confirm = [](DrivenApp& app, const QString& text) {
        answer(app, text);
        app.tapText("بله");
        app.waitUntil("the todo's page again",
                      [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    };
    {
        DrivenApp app(arguments(), archiveRefused);
        openTodo(app);
        confirm(app, "first");
        toldTheStorageIsFull(app);
        confirm(app, "second");
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.tapNamed("next_mc");
        app.tapNamed("anser_field_mc");
        app.type("open");
        app.wait(1000);
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    {
        DrivenApp app(arguments(), archiveRefused);
        toldTheStorageIsFull(app);
        waitForTheTodo(app);
        openTodo(app);
        confirm(app, "fourth");
        killInTheBackground(app);
    }

    server->behave();
    server->forgetRequests();
    DrivenApp app(arguments());
    app.waitUntil("the forms", [&] { return server->receivedForms().size() >= 4; });
    expectEachFormSentOnce(app);
    app.quit();
    std::map<QString, int> statusByText;
    for (const QJsonObject& form : server->receivedForms()) {
        const QJsonArray items = form["Items"].toArray();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]["SelectOptionId"], 102);
        const QString text = items[1]["Value"].toString();
        EXPECT_TRUE(
            statusByText.emplace(text, form["FormFill"]["ProjectFormFillStatusType"].toInt())
                .second)
            << "twice: " << text.toStdString();
    }
    EXPECT_EQ(statusByText,
              (std::map<QString, int>{{"first", 1}, {"second", 1}, {"open", 2}, {"fourth", 1}}));
}

/// Nothing below the storage folder can be written: the stored todos show, an interview reaches its
/// end, and once the server has the form from memory the member may go on.
TEST_F(Exits, AStartOnAStorageThatRefusesEveryWriteListsTheStoredTodos) {
    {
        DrivenApp app(arguments());
        signIn(app);
        waitForTheTodo(app);
        openTodo(app);
        app.quit();
    }
    server->misbehave({.kind = Fault::Offline});
    DrivenApp app(arguments(), refusingWritesBelow(options().storageDir));
    toldTheStorageIsFull(app);
    waitForTheTodo(app);
    openTodo(app);
    answer(app, "from memory");
    app.tapText("بله");
    app.waitUntil("the complaint", [&] {
        return app.find(DrivenApp::saying("ذخیره نشد")).has_value() &&
               app.find(DrivenApp::saying(DrivenApp::storageIsFull)).has_value() &&
               !app.find(DrivenApp::saying("No space left on device")).has_value();
    });
    app.tapText("بازگشت");
    server->behave();
    app.waitUntil("the form", [&] { return !server->receivedForms().isEmpty(); });
    app.tapNamed("next_mc");
    app.waitUntil("the todo's page again",
                  [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
    app.quit();
    const QJsonObject form = server->receivedForms().first();
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 1);
    EXPECT_EQ(form["Items"][1]["Value"], "from memory");
}

/// The photograph is on the disk, then nothing more fits. The server takes the form from memory,
/// but not yet its photograph: Next does not let the form go, and after a kill the photograph
/// arrives from what the disk held.
TEST_F(Exits, APhotographOnTheDiskArrivesThoughTheServerTookItsFormFromMemoryBeforeAKill) {
    sample.form->Items->Items.at(1)->Item->IsImageAttachmentEnabled = true;
    sample.serve(*server);
    const File picture = folder.file(DeviceImage::fallbackPicture);
    File::inApplication(DeviceImage::fallbackPicture).copyTo(picture);
    const QStringList withCamera = arguments() + QStringList{"--camera", picture.path()};
    signInOnce();
    server->misbehave({.kind = Fault::Offline, .endpoint = "Feedback/SubmitFile"});
    {
        DrivenApp app(withCamera, fillingUp());
        openTodo(app);
        app.tapNamed("add_mc");
        app.tapText("گزینه 102");
        app.tapNamed("next_mc");
        app.tapNamed("attach_mc");
        app.tapText("دوربین");
        app.waitUntil("the photograph",
                      [&] { return app.find(DrivenApp::saying("عکس شما دریافت شد")).has_value(); });
        app.tapText("بازگشت");
        app.wait(1000);
        fill();
        app.tapNamed("next_mc");
        app.tapText("بله");
        const auto complaint = [&] {
            return app.find(DrivenApp::saying("فرم در دستگاه ذخیره نشد")).has_value();
        };
        app.waitUntil("the complaint", complaint);
        app.tapText("بازگشت");
        app.waitUntil("the form", [&] { return !server->receivedForms().isEmpty(); });
        app.tapNamed("next_mc");
        app.waitUntil("the complaint again", complaint);
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    free();
    server->behave();
    server->forgetRequests();
    const QString fillId = server->receivedForms().firstKey();
    DrivenApp app(arguments());
    const File photograph(scratchPath("received/" + fillId + "/2.jpg"));
    app.waitUntil("the photograph", [&] { return photograph.exists(); });
    passTheNextRound(app);
    app.quit();
    EXPECT_EQ(server->receivedForms().size(), 1);
    EXPECT_TRUE(submissionsByFillId().empty()) << "the form goes no more, as left early or not";
}

/// Only a code that means want of room makes a failed write a full storage.
TEST_F(Exits, AWriteThatTheSystemRefusesForAnotherCauseIsNotCalledAFullStorage) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    // A write cut short tells its cause with the call that follows it.
    const struct {
        int code;
        bool isFull;
        const char* mode = "write";
    } cases[] = {{EPERM, false}, {ENOENT, false},       {EROFS, false},
                 {ENOSPC, true}, {EIO, false, "short"}, {ENOSPC, true, "short"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << std::strerror(each.code) << ' ' << each.mode);
        DrivenApp app(arguments(),
                      refusingWritesBelow(options().storageDir,
                                          {QStringLiteral("FULL_DISK_ERRNO=%1").arg(each.code),
                                           QStringLiteral("FULL_DISK_FAIL=") + each.mode}));
        // Nothing waits on the disk: a full storage says nothing of forms that wait.
        if (each.isFull)
            toldTheStorageIsFull(app);
        waitForTheTodo(app);
        openTodo(app);
        answer(app, "refused");
        app.tapText("بله");
        app.waitUntil("the complaint", [&] {
            return app.find(DrivenApp::saying("فرم در دستگاه ذخیره نشد")).has_value();
        });
        EXPECT_EQ(app.find(DrivenApp::saying(DrivenApp::storageIsFull)).has_value(), each.isFull);
        EXPECT_EQ(app.find(DrivenApp::saying("اجازهٔ نوشتن")).has_value(), !each.isFull);
        EXPECT_FALSE(app.find(DrivenApp::saying("در انتظار")).has_value());
        ::kill(pid_t(app.processId()), SIGKILL);
    }
}

/// The whole storage refuses writes after the answers; the member confirms, and the server takes
/// the form from memory. However the run ends while the storage is still full, no later run sends
/// the form again, as left early or otherwise.
TEST_F(Exits, AFormThatTheServerTookFromMemoryIsNeverSentAgain) {
    enum class Ending { Quit, Kill, NextThenKill, NextThenQuit, NextThenBackgroundAndKill };
    signInOnce();
    for (const Ending ending : {Ending::Quit, Ending::Kill, Ending::NextThenKill,
                                Ending::NextThenQuit, Ending::NextThenBackgroundAndKill}) {
        SCOPED_TRACE(int(ending));
        free();
        server->forgetRequests();
        auto app = std::make_unique<DrivenApp>(arguments(), fillingUp());
        waitForTheTodo(*app);
        openTodo(*app);
        answer(*app, "taken");
        app->wait(1000);
        fill();
        app->tapText("بله");
        const auto complaint = [&] {
            return app->find(DrivenApp::saying("فرم در دستگاه ذخیره نشد")).has_value();
        };
        app->waitUntil("the complaint", complaint);
        app->waitUntil("the form", [&] { return submissionsByFillId().size() == 1; });
        const QString fillId = submissionsByFillId().begin()->first;
        // The reply has reached the application once the mark that it makes is there.
        app->waitUntil("the reply", [&] {
            const QDir stores(options().storageDir + "/stores");
            return !stores.entryList({"sent-" + fillId + "-*"}).isEmpty();
        });
        const bool tapsNext = ending != Ending::Quit && ending != Ending::Kill;
        if (tapsNext) {
            app->tapText("بازگشت");
            app->tapNamed("next_mc");
            app->waitUntil("the todo's page again",
                           [&] { return app->find(DrivenApp::named("b_demo_mc")).has_value(); });
        }
        if (ending == Ending::Quit || ending == Ending::NextThenQuit)
            app->quit();
        else if (ending == Ending::NextThenBackgroundAndKill)
            killInTheBackground(*app);
        else
            ::kill(pid_t(app->processId()), SIGKILL);
        app.reset();

        free();
        app = std::make_unique<DrivenApp>(arguments());
        waitForTheTodo(*app);
        passTheNextRound(*app);
        app->quit();
        EXPECT_EQ(submissionsByFillId(), (std::map<QString, int>{{fillId, 1}}));
    }
}

/// Two forms wait in the archive; the next start has no byte free, and the server takes both. The
/// archive cannot record that, and yet neither goes again, in that run or in a later one.
TEST_F(Exits, FormsThatTheServerTookWhileNoByteIsFreeGoOnce) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    {
        DrivenApp app(arguments());
        openTodo(app);
        for (const QString text : {"one", "two"}) {
            confirm(app, text);
        }
        app.quit();
    }
    ASSERT_TRUE(server->receivedForms().isEmpty());
    server->behave();
    server->forgetRequests();
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull);
        DrivenApp app(arguments(),
                      isFull ? refusingWritesBelow(options().storageDir) : QStringList());
        app.waitUntil("the forms", [&] { return server->receivedForms().size() == 2; });
        passTheNextRound(app);
        app.quit();
    }
    const std::map<QString, int> counts = submissionsByFillId();
    ASSERT_EQ(counts.size(), 2u);
    for (const auto& [fillId, count] : counts)
        EXPECT_EQ(count, 1) << fillId.toStdString();
}

/// A cleaning application removes the stores, or the whole storage folder, while a form waits in
/// the archive; the next confirm writes what the application holds again, and the identifier that
/// it is ciphered with beside it. The next start finds both forms.
TEST_F(Exits, FormsOutlastTheirFolderRemovedWhileTheApplicationRuns) {
    for (const QString removed : {"/stores", ""}) {
        SCOPED_TRACE(removed.toStdString());
        QDir(options().storageDir).removeRecursively();
        QFile::remove(scratchPath("credentials"));
        server->forgetRequests();
        signInOnce();
        server->misbehave({.kind = Fault::Offline});
        {
            DrivenApp app(arguments());
            openTodo(app);
            confirm(app, "before");
            ASSERT_TRUE(QDir(options().storageDir + removed).removeRecursively());
            confirm(app, "after");
            app.quit();
        }
        ASSERT_TRUE(QFile::exists(options().storageDir + "/stores/DevicePrefrence.store"));
        server->behave();
        server->forgetRequests();
        DrivenApp app(arguments());
        app.waitUntil("the forms", [&] { return submissionsByFillId().size() >= 2; });
        passTheNextRound(app);
        EXPECT_FALSE(app.find(DrivenApp::saying("بازیابی نشد")).has_value());
        app.quit();
        EXPECT_EQ(submittedTexts(), (QStringList{"after", "before"}));
    }
}

/// The identifier's file and its copy are removed while the application is off: what was ciphered
/// with it cannot be found again, and the member hears that.
TEST_F(Exits, AnIdentifierMadeAnewWhileFormsWaitIsTold) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    {
        DrivenApp app(arguments());
        openTodo(app);
        confirm(app, "waiting");
        app.quit();
    }
    for (const QString name : {"DevicePrefrence.store", "DevicePrefrence.store.copy"})
        ASSERT_TRUE(QFile::remove(options().storageDir + "/stores/" + name));
    DrivenApp app(arguments());
    app.waitUntil("the word of lost data",
                  [&] { return app.find(DrivenApp::saying("بازیابی نشد")).has_value(); });
    app.quit();
}

/// The storage is full before the form, which is held in memory alone, as the member hears. The
/// member leaves the application to free room; the write at going to the background fails, room is
/// freed, and the system ends the application a while later without a word.
TEST_F(Exits, AFormHeldInMemoryReachesTheDiskOnceRoomComesBackInTheBackground) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    {
        DrivenApp app(arguments(), fillingUp());
        fill();
        toldTheStorageIsFull(app);
        waitForTheTodo(app);
        openTodo(app);
        answer(app, "held");
        app.tapText("بله");
        app.waitUntil("the complaint", [&] {
            return app.find(DrivenApp::saying("فقط در حافظهٔ برنامه")).has_value();
        });
        app.background();
        app.wait(1000);
        free();
        app.wait(DeferredWrite::retryDelay + 1000);
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    server->behave();
    const QJsonObject form = theOneFormThatArrives();
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 1);
    EXPECT_EQ(form["Items"][1]["Value"], "held");
}

/// The archive alone is refused, for a cause other than room: the form waits in the small list,
/// and the member hears that the device refused the write, not that it is full.
TEST_F(Exits, AnArchiveRefusedForAnotherCauseIsToldAndItsFormsArriveOnce) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    const struct {
        int code;
        const char* mode;
    } cases[] = {{EIO, "write"}, {EROFS, "write"}, {EACCES, "write"}, {EIO, "sync"}};
    QStringList confirmed;
    for (const auto& each : cases) {
        const QString text = QStringLiteral("%1 %2").arg(std::strerror(each.code), each.mode);
        SCOPED_TRACE(text.toStdString());
        DrivenApp app(arguments(),
                      refusingWritesBelow(draftOf("MyGlobalStoragebigData.store"),
                                          {QStringLiteral("FULL_DISK_ERRNO=%1").arg(each.code),
                                           QStringLiteral("FULL_DISK_FAIL=") + each.mode}));
        const auto told = [&] {
            app.waitUntil("the notice", [&] {
                return app.find(DrivenApp::saying(DrivenApp::storageRefused)).has_value();
            });
            EXPECT_FALSE(app.find(DrivenApp::saying(DrivenApp::storageIsFull)).has_value());
        };
        // Once a run: with forms of the run before waiting, the start tells it.
        if (!confirmed.isEmpty()) {
            told();
            app.tapText("بازگشت");
        }
        waitForTheTodo(app);
        openTodo(app);
        answer(app, text);
        app.tapText("بله");
        if (confirmed.isEmpty())
            told();
        else
            app.waitUntil("the todo's page again",
                          [&] { return app.find(DrivenApp::named("b_demo_mc")).has_value(); });
        confirmed += text;
        ::kill(pid_t(app.processId()), SIGKILL);
    }
    server->behave();
    server->forgetRequests();
    DrivenApp app(arguments());
    app.waitUntil("the forms", [&] { return submissionsByFillId().size() >= 4; });
    passTheNextRound(app);
    app.quit();
    for (const QJsonObject& form : submittedForms())
        EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 1);
    confirmed.sort();
    EXPECT_EQ(submittedTexts(), confirmed);
}

/// The first confirmed form makes the member's archive a long text, which takes the place of the
/// short one, "[]", in the other store. A kill after the long text is on the disk, before the short
/// one is gone, leaves both; the next start reads the newer, and the form arrives as confirmed.
TEST_F(Exits, AKillAsTheArchiveOutgrowsItsShortEntryLosesNoConfirmation) {
    signInOnce();
    server->misbehave({.kind = Fault::Offline});
    {
        // No write fails; the first of the short entries' file after `fill` kills.
        QStringList killing = refusingWritesBelow(
            options().storageDir, {"FULL_DISK_WHILE=" + full.path(),
                                   "FULL_DISK_KILL=" + draftOf("MyGlobalStorage2.store")});
        killing.replaceInStrings(QRegularExpression("^FULL_DISK_WRITES=.*"),
                                 "FULL_DISK_WRITES=0 0");
        DrivenApp app(arguments(), killing);
        openTodo(app);
        answer(app, "confirmed");
        app.wait(1000);
        fill();
        EXPECT_THROW(
            {
                app.tapText("بله");
                app.waitUntil("the kill", [] { return false; });
            },
            DrivenApp::Gone);
    }
    free();
    server->behave();
    const QJsonObject form = theOneFormThatArrives();
    EXPECT_EQ(form["FormFill"]["ProjectFormFillStatusType"], 1);
    EXPECT_EQ(form["Items"][1]["Value"], "confirmed");
}

} // namespace
} // namespace tavelin
