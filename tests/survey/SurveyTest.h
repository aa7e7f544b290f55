#pragma once

#include "content/pages/Contents.h"
#include "runtime/io/File.h"
#include "server/StandInServer.h"
#include "support/RuntimeTest.h"
#include "support/WatchedHttp.h"
#include "survey/managers/Manager.h"

#include <QDeadlineTimer>

#include <atomic>
#include <functional>

namespace tavelin {

/// The survey data side against a stand-in server of its own, over real HTTP.
class SurveyTest : public RuntimeTest {
protected:
    static constexpr const char* apiKey =
        "0B6E5A1C-7D42-4F19-8C3A-52E9D017B6F4A3C8E1F5-29B7-4D60-91AE-6F0D4C7B8253";
    // The sample data's first member, and the map of her first todo.
    static constexpr const char* password = "bahar1404";
    static constexpr const char* uId = "3d9a7c52-1e84-4b06-a7f3-92c5e0b8d411";
    static constexpr const char* uIdAuth = "c47e0b19-6a2d-4f83-b5c1-0e9d73a6f522";
    static constexpr const char* mapId = "6f1c2a90-3b7d-4e55-9a10-5c8e2d41b701";

    /// Starts the managers as the application does, once in each run.
    void launch(bool withTracker = false) {
        http = &WatchedHttp::install();
        bodiesBeforeLaunch = server.bodiesReceived();
        Contents::setUp({.loadConfigFile = true});
        Contents::config().set("api_key", QString(apiKey));
        Manager::setUp(domain, withTracker);
    }
    void relaunch(Ending ending = Ending::Exit) {
        restart(ending);
        launch();
        settle();
    }
    void signIn(const QString& name = "maryam", const QString& word = password) {
        Manager::userManager()->logIn(name, word);
        settle();
    }
    void launchAndSignIn() {
        launch();
        signIn();
    }

    /// Moves the stand-in's time too, by which its link and its late answers go.
    void advance(qint64 milliseconds) {
        RuntimeTest::advance(milliseconds);
        serverTime += milliseconds;
    }
    /// Lets time pass a second at a time, each once the stand-in's link has carried what the one
    /// before allowed at its own rate, the server has every body that the link no longer holds,
    /// and the client's own network thread has had a moment of real time to hand its sockets more.
    void passLinkSeconds(int seconds, const std::function<bool()>& until = {}) {
        for (int i = 0; i < seconds && !(until && until()); ++i) {
            advance(1000);
            const QDeadlineTimer moment(30);
            ASSERT_TRUE(waitUntil([&] {
                advance(0);
                return moment.hasExpired() && server.linkCaughtUp(serverTime) &&
                       (!server.linkIdle() ||
                        server.bodiesReceived() - bodiesBeforeLaunch >= http->bodiesHanded());
            }));
        }
    }

    /// Until no request is open; virtual time stands still.
    void settle() {
        ASSERT_TRUE(waitUntil([this] {
            advance(0);
            return http->openTransfers() == 0;
        }));
    }
    /// Lets time pass, with every request answered in the second in which it is sent.
    void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            advance(1000);
            settle();
        }
    }

    /// Lets a second of the clock pass each time the stand-in has trickled all that is due by that
    /// clock and the client has read it, until `done`: by default, until no request is open. The
    /// seconds it took, or -1 when it took more than `most`.
    int secondsOfTrickle(int most, const std::function<bool()>& done = {}) {
        const auto isDone = [&] { return done ? done() : http->openTransfers() == 0; };
        // The stand-in counts what it trickles before it writes it, so the client cannot have read
        // more of it than is counted.
        const qint64 trickledBefore = server.trickled();
        const qint64 readBefore = http->bodyBytesRead();
        for (int seconds = 0; seconds <= most; ++seconds) {
            if (!waitUntil([&] {
                    return isDone() || (server.trickledThrough(serverTime) &&
                                        http->bodyBytesRead() - readBefore >=
                                            server.trickled() - trickledBefore);
                }))
                return -1;
            if (isDone())
                return seconds;
            advance(1000);
        }
        return -1;
    }

    /// Appends the type of each such event to `heard`.
    void listen(EventDispatcher& source, std::initializer_list<EventType> types) {
        for (const EventType type : types)
            source.addEventListener(type, this,
                                    [this](Event& event) { heard += event.type().toString(); });
    }
    std::string takeHeard() { return std::exchange(heard, {}).join(u' ').toStdString(); }

    /// Has the server answer `endpoint` with a good envelope around that JSON.
    void answerWith(const QString& endpoint, const QByteArray& model) {
        server.misbehave({.kind = Fault::Reply,
                          .endpoint = endpoint,
                          .body = R"({"error":false,"model":)" + model + "}"});
    }

    static constexpr const char* submitForms = "Feedback/SubmitFilledForms";
    static constexpr const char* submitFile = "Feedback/SubmitFile";

    /// Starts a form of the first sample todo and returns its fill id.
    QString startForm(bool isReal = true) {
        forms()->StartFeedback(Manager::todoManager()->getTodoFromTodoId(11), isReal);
        return archived().front()->fillId();
    }
    /// Stops a form with that answer and a file for each of the questions 1, 2 and so on, and
    /// returns its fill id.
    QString finishForm(const QString& answer = "پاسخ", const QByteArrayList& files = {}) {
        QString id = startForm();
        for (int i = 0; i < files.size(); ++i)
            EXPECT_TRUE(forms()->attachFileForCurrenQuestion(files[i], "jpg", question(i + 1)));
        EXPECT_TRUE(forms()->StopFeedback(answers(answer)));
        return id;
    }
    static FeedbackManager::Answers answers(const QString& text = "پاسخ") {
        const auto answer = make<ProjectFormFillFormItemViewModel>();
        answer->FormItemId = 10109;
        answer->Value = text;
        return {answer};
    }
    static Ref<FormItemGenerationDataViewModel> question(int id) {
        auto made = make<FormItemGenerationDataViewModel>();
        made->Item->Id = id;
        return made;
    }
    static Ref<FeedbackManager> forms() { return Manager::feedBackManager(); }
    /// Newest first.
    static RecordList<LocalArchivedFeedback> archived() {
        RecordList<LocalArchivedFeedback> entries;
        for (const LinkData& link : forms()->pageData().links1)
            entries.push_back(link.dynamicData.as<LocalArchivedFeedback>());
        return entries;
    }
    static File attachmentFolder() {
        return File::applicationStorageDirectory().resolvePath("formFilesFolder");
    }
    File received(const QString& path) const { return File(scratchPath("received/" + path)); }

    std::atomic<qint64> serverTime = 0;
    StandInServer server{{.apiKey = apiKey,
                          .receivedFolder = scratchPath("received"),
                          .clock = [this] { return serverTime.load(); }}};
    QString domain = server.url();
    WatchedHttp* http = nullptr;
    /// What the stand-in had received when this run's client began.
    int bodiesBeforeLaunch = 0;
    QStringList heard;
};

} // namespace tavelin
