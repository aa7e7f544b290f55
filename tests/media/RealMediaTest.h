#pragma once

#include "TestCamera.h"
#include "runtime/io/File.h"
#include "support/StageTest.h"

#include <QProcess>

namespace tavelin {

/// Qt's own media classes against a PulseAudio server whose microphone hears 1000 Hz at 48 kHz. Qt
/// connects to its server once in a process, so all of these tests share one.
class RealMediaTest : public StageTest {
protected:
    static void SetUpTestSuite() {
        TestCamera::plugIn();
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString socket = folder + "/pulse-socket";
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
        qputenv("PULSE_COOKIE", folder.toLocal8Bit() + "/cookie");
        server().setProgram("env");
        server().setArguments(
            {"HOME=" + folder, "pulseaudio", "-n", "--exit-idle-time=120", "--disable-shm", "-L",
             "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
             "module-sine-source frequency=1000 rate=48000", "-L", "module-null-sink"});
        server().start();
        for (int tries = 0; tries < 3000 && !File(socket).exists() && !server().waitForFinished(10);
             ++tries) {
        }
        ASSERT_TRUE(File(socket).exists()) << server().readAllStandardError().toStdString();
    }

    static void TearDownTestSuite() {
        server().terminate();
        server().waitForFinished();
    }

    /// Gives what the program printed.
    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
        return process.readAll().trimmed();
    }

private:
    static QProcess& server() {
        static QProcess process;
        return process;
    }
};

} // namespace tavelin
