/*
 * Measures how long the application takes to its first frame, against an empty Qt window, and what
 * it costs at rest. The programs run as child processes on a virtual display that is started anew
 * for each test, and they report over standard output: "painted" first, then, from timed_tavelin,
 * a line of figures for each page it rests on. Each step waits for such a line, so the display
 * must be up before a program starts.
 */
#include "Figures.h"
#include "server/StandInServer.h"
#include "support/AppFolder.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QProcess>

namespace tavelin {
namespace {

/// Real windows, on a virtual X display.
class Window : public RuntimeTest {
protected:
    void SetUp() override {
        folder.set("domain", server.url().toUtf8());
        folder.set("api_key", "key");
        // With -displayfd 1 the X server picks a free display number and writes it to standard
        // output. With -noreset it carries on when its last client goes, as happens between two
        // starts.
        screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"});
        display = ':' + nextLine(screen);
    }
    void TearDown() override {
        screen.terminate();
        screen.waitForFinished();
    }

    // Waits up to a minute for each new piece of output. A timeout or the end of the process fails
    // the test, and what there is of a line is returned.
    static QByteArray nextLine(QProcess& process) {
        while (!process.canReadLine() && process.waitForReadyRead(60'000)) {
        }
        EXPECT_TRUE(process.canReadLine()) << process.readAllStandardError().constData();
        return process.readLine().trimmed();
    }

    /// Milliseconds from its start to its first frame.
    double start(QProcess& process, const QString& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        // One run only: the process is still running when the call-back returns, and could not be
        // started again.
        return bestOf(1, [&] {
            process.start(QCoreApplication::applicationDirPath() + '/' + program,
                          {"--app-dir", options().appDir, "--storage", options().storageDir,
                           "--size", "1280x800"});
            EXPECT_EQ(nextLine(process), "painted");
        });
    }

    StandInServer server{{.apiKey = "key", .receivedFolder = scratchPath("received")}};
    AppFolder folder{scratchPath("app")};
    QProcess screen;
    QString display;
};

TEST_F(Window, Starting) {
    const auto timeOf = [&](const QString& program) {
        QProcess process;
        const double time = start(process, program);
        process.kill();
        process.waitForFinished();
        return time;
    };
    double ours = timeOf("timed_tavelin");
    double empty = timeOf("empty_window");
    // The two programs take turns, so that a slow spell of the machine meets both. The least time
    // counts, since disturbance only adds to it.
    for (int turn = 0; turn < 15; ++turn) {
        ours = std::min(ours, timeOf("timed_tavelin"));
        empty = std::min(empty, timeOf("empty_window"));
    }
    reportRatio("Start to the first painted frame", ours, "an empty Qt window", empty, 2);
}

TEST_F(Window, Resting) {
    QProcess process;
    start(process, "timed_tavelin");
    const QByteArrayList dashboard = nextLine(process).split(' ');
    const QByteArrayList question = nextLine(process).split(' ');
    // The program quits by itself after its second report.
    process.waitForFinished();
    // Three figures a line; a missing line would otherwise be indexed past its end.
    ASSERT_EQ(dashboard.size() + question.size(), 6);
    EXPECT_FALSE(process.readAllStandardError().contains("error: "));

    reportLimit("Resting on the dashboard: share of one core", dashboard[0].toDouble(), 2, "%");
    reportLimit("Resting on the dashboard: repaints", dashboard[1].toDouble(), 0, "a second");
    reportLimit("Resting on the dashboard: resident memory", dashboard[2].toDouble(), 100, "MiB");
    reportLimit("Resting on a question: share of one core", question[0].toDouble(), 2, "%");
    reportLimit("Resting on a question: repaints (its timer)", question[1].toDouble(), 1,
                "a second");
}

} // namespace
} // namespace tavelin
