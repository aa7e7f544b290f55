#include "programs/DrivenApp.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"
#include "support/SampleForm.h"

#include <QJsonArray>
#include <QThread>

#include <csignal>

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

    SampleForm sample;
    std::optional<StandInServer> server;
    AppFolder folder{scratchPath("app")};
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

} // namespace
} // namespace tavelin
