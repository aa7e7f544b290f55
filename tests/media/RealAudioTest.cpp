#include "media/recorder/SoundRecorder.h"
#include "media/sound/SoundPlayer.h"
#include "runtime/device/Microphone.h"
#include "runtime/io/File.h"
#include "support/StageTest.h"

#include <QProcess>

namespace tavelin {

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
    return process.readAll().trimmed();
}

double figureAfter(const QString& label, const QString& report) {
    return report.section(label, 1, 1).section('\n', 0, 0).toDouble();
}

/// Qt's own audio classes against a PulseAudio server whose microphone hears 1000 Hz at 48 kHz. Qt
/// connects to its server once in a process, so all of these tests share one.
class RealAudioTest : public StageTest {
protected:
    static void SetUpTestSuite() {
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

private:
    static QProcess& server() {
        static QProcess process;
        return process;
    }
};

TEST_F(RealAudioTest, ARecordedToneKeepsItsPitchAndLength) {
    qsizetype heard = 0;
    provideService<Microphone>(Microphone::createDefault())
        .addEventListener(SampleDataEvent::SAMPLE_DATA, this,
                          [&](SampleDataEvent& batch) { heard += std::ssize(batch.samples); });

    for (const bool wave : {true, false}) {
        heard = 0;
        SoundRecorder::startRecording(0, wave);
        ASSERT_TRUE(waitUntil([&] { return heard >= 44100; }));
        SoundRecorder::stopRecording();
        ASSERT_TRUE(waitUntil([] { return !SoundRecorder::isRecording(); }));
        const QString file = scratchPath(wave ? "tone.wav" : "tone.mp3");
        File(file).write(SoundRecorder::MP3File());

        EXPECT_EQ(
            run("ffprobe", {"-v", "error", "-show_entries",
                            "stream=codec_name,sample_rate,channels", "-of", "csv=p=0", file}),
            wave ? "pcm_s16le,44100,1" : "mp3,44100,1");
        run("ffmpeg", {"-v", "error", "-y", "-i", file, scratchPath("decoded.wav")});
        const QString report = run("sox", {scratchPath("decoded.wav"), "-n", "stat"});
        // An MP3 is padded to whole frames.
        EXPECT_NEAR(figureAfter("Length (seconds):", report), double(heard) / 44100,
                    wave ? 0.001 : 0.08);
        EXPECT_NEAR(figureAfter("frequency:", report), 1000, 15);
    }
}

TEST_F(RealAudioTest, ASoundLoadsPlaysToItsEndAndGivesItsSamples) {
    run("sox",
        {"-n", "-r", "22050", "-b", "16", scratchPath("tone.wav"), "synth", "20", "sine", "440"});
    SoundPlayer::setUp(stage());
    SoundPlayer::addSound(scratchPath("tone.wav"), 1);
    SoundPlayer::addSound("missing.wav", 2);
    ASSERT_TRUE(waitUntil(
        [&] { return SoundPlayer::getMusicTime(1) > 0 && log().contains("Sound error"); }));
    EXPECT_EQ(SoundPlayer::getMusicTime(1), 20'000);

    SoundPlayer::play(1, {.withOutFadeIn = true, .resetPosition = true, .newPosition = 0.97});
    double earliest = 1;
    ASSERT_TRUE(waitUntil([&] {
        earliest = std::min(earliest, SoundPlayer::getPlayedPrecent(1));
        return SoundPlayer::getStatuse_pause(1);
    }));
    EXPECT_NEAR(earliest, 0.97, 0.01);

    QByteArray samples;
    SoundPlayer::getExtractedData(1, samples);
    EXPECT_NEAR(double(samples.size()) / 8, 20 * 44100, 100);
}

} // namespace

} // namespace tavelin
