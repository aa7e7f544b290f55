/*
 * Runs recording and playback on real audio, with ffprobe, ffmpeg and sox as independent judges of
 * the recorded files. One test records a tone as WAV and as MP3 and compares pitch and length; the
 * other loads a generated sound, plays its end and extracts its samples.
 */
#include "RealMediaTest.h"
#include "media/recorder/SoundRecorder.h"
#include "media/sound/SoundPlayer.h"
#include "runtime/device/Microphone.h"
#include "runtime/io/File.h"

namespace tavelin {

namespace {

// Takes the text between the label and the end of its line; a label that is not found gives 0.
double figureAfter(const QString& label, const QString& report) {
    return report.section(label, 1, 1).section('\n', 0, 0).toDouble();
}

TEST_F(RealMediaTest, ARecordedToneKeepsItsPitchAndLength) {
    // Counts the samples the microphone delivers, against which the length of the recording is
    // measured: 44100 of them are one second.
    qsizetype heard = 0;
    provideService<Microphone>(Microphone::createDefault())
        .addEventListener(SampleDataEvent::SAMPLE_DATA, this,
                          [&](SampleDataEvent& batch) { heard += std::ssize(batch.samples); });

    for (const bool wave : {true, false}) {
        heard = 0;
        SoundRecorder::startRecording(0, wave);
        ASSERT_TRUE(waitUntil([&] { return heard >= 44100; }));
        SoundRecorder::stopRecording();
        // Stopping need not be immediate, so MP3File is read only after it is done.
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

TEST_F(RealMediaTest, ASoundLoadsPlaysToItsEndAndGivesItsSamples) {
    run("sox",
        {"-n", "-r", "22050", "-b", "16", scratchPath("tone.wav"), "synth", "20", "sine", "440"});
    SoundPlayer::setUp(stage());
    SoundPlayer::addSound(scratchPath("tone.wav"), 1);
    SoundPlayer::addSound("missing.wav", 2);
    ASSERT_TRUE(waitUntil(
        [&] { return SoundPlayer::getMusicTime(1) > 0 && log().contains("Sound error"); }));
    EXPECT_EQ(SoundPlayer::getMusicTime(1), 20'000);

    SoundPlayer::play(1, {.withOutFadeIn = true, .resetPosition = true, .newPosition = 0.97});
    // Keeps the lowest position seen, which shows that playback began near 0.97, 19.4 of the 20
    // seconds, and not at the start.
    double earliest = 1;
    ASSERT_TRUE(waitUntil([&] {
        earliest = std::min(earliest, SoundPlayer::getPlayedPrecent(1));
        return SoundPlayer::getStatuse_pause(1);
    }));
    EXPECT_NEAR(earliest, 0.97, 0.01);

    QByteArray samples;
    SoundPlayer::getExtractedData(1, samples);
    // Each frame takes 8 bytes, and the count is for 44100 Hz although the file has 22050.
    EXPECT_NEAR(double(samples.size()) / 8, 20 * 44100, 100);
}

} // namespace

} // namespace tavelin
