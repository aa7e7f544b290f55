/*
 * Starts the built programs as child processes from the test's own folder and judges them by exit
 * status, output, files and loaded libraries. Where a program ends by itself, one helper feeds it
 * all its input and collects the outcome. Where it must still be alive while something is checked,
 * the test holds its own QProcess and kills it. They all get the test's storage folder, which two
 * live runs cannot share, so a process has to be gone before the next one starts there.
 */
#include "runtime/io/File.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>

namespace tavelin {
namespace {

using testing::HasSubstr;

class Programs : public RuntimeTest {
protected:
    struct Outcome {
        int status;
        QByteArray output;
        QByteArray errors;
    };

    // Closing the write channel gives the program its end of input once the input is written; with
    // no input it meets that at once. A crash or a run of over two minutes fails the test here,
    // while a non-zero status is left to the caller.
    Outcome run(const QString& program, const QStringList& arguments,
                const QByteArray& input = {}) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + '/' + program,
                      QStringList{"--storage", options().storageDir} + arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
};

TEST_F(Programs, AWrongStartGivesOneLineAndAFailureStatus) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "Unknown option 'colour'"},
        {{"stray"}, "Unexpected argument 'stray'"},
        {{"--device", "watch"}, "no device 'watch'"},
        {{"--size", "0x5"}, "no size"},
        {{"--app-dir", scratchPath("absent")}, "absent does not exist"},
        {{"--app-dir", options().storageDir}, "application.xml"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = run("tavelin", arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors.toStdString(), HasSubstr(reason));
        // Exactly one line break: a stray warning beside the reason fails as well.
        EXPECT_EQ(outcome.errors.count('\n'), 1) << outcome.errors.constData();
    }
}

TEST_F(Programs, OnlyOneRunAtATimeUsesAStorageFolder) {
    QProcess first;
    first.start(QCoreApplication::applicationDirPath() + "/tavelin-drive",
                {"--storage", options().storageDir});
    first.write("wait 1\n");
    // The answer to the first command shows that this run is past its start and holds the folder;
    // without the wait, the second run could get there first.
    ASSERT_TRUE(first.waitForReadyRead(120'000));
    const Outcome second = run("tavelin-drive", {});
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.errors.toStdString(), HasSubstr("already running"));

    first.kill();
    first.waitForFinished();
    EXPECT_EQ(run("tavelin-drive", {}).status, 0) << "after a crash";
    // An empty file stands for a lock whose content did not reach the disk.
    File(options().storageDir + "/running.lock").write("");
    EXPECT_EQ(run("tavelin-drive", {}).status, 0) << "after a power cut";
}

// The driver cannot show this: it puts stand-ins in place of the microphone and the camera.
TEST_F(Programs, StartingLoadsNoMediaBackEnd) {
    QLocalServer soundServer;
    ASSERT_TRUE(soundServer.listen(scratchPath("sound")));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // env replaces itself with the program, so the process id below is the program's own.
    process.start("env", {"PULSE_SERVER=unix:" + soundServer.fullServerName(),
                          QCoreApplication::applicationDirPath() + "/tavelin", "--debug",
                          "--device", "android-tablet", "--storage", options().storageDir});
    QByteArray output;
    EXPECT_TRUE(waitUntil([&] {
        output += process.readAll();
        return output.contains("The application has started");
    })) << output.constData();

    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    process.kill();
    process.waitForFinished();

    // This has to be found first, or an unreadable list would pass the checks for absence below.
    EXPECT_TRUE(loaded.contains("plugins/platforms/"));
    for (const char* backEnd : {"plugins/multimedia/", "libgstreamer", "libavcodec"})
        EXPECT_FALSE(loaded.contains(backEnd)) << backEnd;
    EXPECT_FALSE(soundServer.hasPendingConnections());
}

TEST_F(Programs, TheDriverAnswersEveryLineUntilItQuits) {
    const QString shot = scratchPath("shot.png");
    const Outcome outcome = run(
        "tavelin-drive", {"--size", "640x400", "--credentials", scratchPath("credentials")},
        "wait 100\ntap 1\nwait -5\nkey escape\ntype nowhere\nfly\ndrag 1 1 9 9 40\ntree\nshot " +
            shot.toUtf8() + "\nquit\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors.constData();

    std::string answers;
    QJsonObject tree;
    // One mark per answer: the first wait succeeds, five bad commands fail, and drag, tree, shot
    // and quit succeed. The line after quit gets none, so eleven lines give ten marks.
    for (const QByteArray& line : outcome.output.trimmed().split('\n')) {
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        answers += answer["ok"].toBool() ? '+' : answer.contains("error") ? '-' : '?';
        // The default keeps the tree found so far when a later answer has none.
        tree = answer["tree"].toObject(tree);
    }
    EXPECT_EQ(answers, "+-----++++");
    EXPECT_EQ(tree["class"].toString(), "Stage");
    EXPECT_EQ(tree.value("children")[0]["name"].toString(), "root1");
    EXPECT_EQ(QImage(shot).size(), QSize(640, 400));
}

} // namespace
} // namespace tavelin
