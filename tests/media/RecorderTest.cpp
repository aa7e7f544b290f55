/*
 * Drives SoundRecorder through starts, pauses, cancels and permission answers, and checks the
 * result mostly by counting samples: 44100 stand for one second at the full rate, so the count
 * shows which stretches of time were recorded. The recorder is reached through static calls and
 * reports through one dispatcher, whose complete and error events the fixture gathers in notices.
 * A wave is ready when stopRecording returns, while an MP3 is encoded afterwards and has to be
 * waited for.
 */
#include "media/recorder/Mp3Encoder.h"
#include "media/recorder/SoundRecorder.h"
#include "media/recorder/WaveEncoder.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Microphone.h"
#include "support/FakePermissions.h"
#include "support/RuntimeTest.h"

#include <QtEndian>

namespace tavelin {

namespace {

class RecorderTest : public RuntimeTest {
protected:
    RecorderTest() {
        for (const EventType type : {SoundRecorder::COMPLETE, SoundRecorder::ERROR})
            SoundRecorder::dispatcher().addEventListener(
                type, this, [this, type] { notices += type.toString(); });
    }

    // The wave has a header of 44 bytes and one channel of 16 bit samples, two bytes each.
    static qsizetype recordedSamples() { return (SoundRecorder::wavFile().size() - 44) / 2; }

    QStringList notices;
};

TEST_F(RecorderTest, WaveHasTheCanonicalLayoutAndNeverWrapsRound) {
    const float samples[] = {0.5F, -1, 1.5F, -40, float(NaN), INFINITY};
    const QByteArray bytes(reinterpret_cast<const char*>(samples), sizeof samples);
    // Six samples make 12 bytes of data (0c), and the RIFF size is 36 + 12 = 48 (30). 0.5 becomes
    // 16383 (ff3f), values beyond the range stop at 32767 or -32767, and NaN becomes silence.
    // Without the clamping a loud sample would wrap to the opposite sign.
    EXPECT_EQ(WaveEncoder().encode(bytes, {.channels = 1}),
              "RIFF" + QByteArray::fromHex("30000000") + "WAVEfmt " +
                  QByteArray::fromHex("10000000 0100 0100 44ac0000 88580100 0200 1000") + "data" +
                  QByteArray::fromHex("0c000000 ff3f 0180 ff7f 0180 0000 ff7f"));
}

TEST_F(RecorderTest, WaveIsReadyWithEverySampleWhenStopReturns) {
    EXPECT_TRUE(SoundRecorder::MP3File().isNull());
    // 22 and 5 select the lower rates, and the unknown code 7 falls back to 44100. The sample
    // count is cut to a whole number: 5512 * 1050 / 1000 gives 5787.
    for (const auto& [code, rate] : {std::pair{0, 44100}, {22, 22050}, {5, 5512}, {7, 44100}}) {
        SoundRecorder::startRecording(0, true, code);
        advance(1050);
        EXPECT_TRUE(SoundRecorder::isRecording() && SoundRecorder::MP3File().isEmpty());
        SoundRecorder::stopRecording();
        EXPECT_EQ(std::exchange(notices, {}), QStringList{"complete"});
        EXPECT_FALSE(SoundRecorder::isRecording() || SoundRecorder::isOnSavingProccess() ||
                     service<Microphone>().isCapturing());
        EXPECT_EQ(recordedSamples(), rate * 1050 / 1000);
        // The sample rate stands at byte 24 of a wave header, lowest byte first.
        EXPECT_EQ(qFromLittleEndian<int>(SoundRecorder::MP3File().constData() + 24), rate);
        EXPECT_EQ(SoundRecorder::length(), 1050);
    }
    EXPECT_EQ(SoundRecorder::createWaveForm().size(), 50);
    EXPECT_EQ(SoundRecorder::createWaveForm().front(), 'R');
}

TEST_F(RecorderTest, TimeLimitCountsThroughAPauseAndAListenerMayStartAnew) {
    QByteArray first;
    SoundRecorder::dispatcher().addEventListener(SoundRecorder::COMPLETE, this, [&] {
        // The null check lets just the first completion start a new recording; without it, the
        // final stop would start a third.
        if (first.isNull()) {
            first = SoundRecorder::MP3File();
            SoundRecorder::startRecording(0, true);
        }
    });
    SoundRecorder::startRecording(3000, true);
    advance(500);
    SoundRecorder::pause();
    advance(1000);
    SoundRecorder::unPause();
    // The pause counts towards the limit: 500 + 1000 ms are gone, and the 1.5 s left are reported
    // as 1.
    EXPECT_EQ(SoundRecorder::getRecordingTimeLeftInSecond(), 1);
    // The limit strikes after 1500 of these 2500 ms, so the first recording holds 500 + 1500 ms,
    // or 88200 samples. The one begun by the listener gets the remaining 1000 ms.
    advance(2500);
    EXPECT_EQ(first.size(), 44 + 2 * 88200);
    SoundRecorder::stopRecording();
    EXPECT_EQ(recordedSamples(), 44100);
}

TEST_F(RecorderTest, ASecondStartOrACancelLeavesNoOutput) {
    SoundRecorder::startRecording(500, true);
    advance(300);
    // The new start drops the 300 ms recorded so far along with the old limit, which would
    // otherwise end this recording after 200 ms.
    SoundRecorder::startRecording(0, true);
    advance(1000);
    SoundRecorder::stopRecording();
    EXPECT_EQ(recordedSamples(), 44100);

    SoundRecorder::startRecording(500, true);
    SoundRecorder::cansel();
    advance(1000);
    EXPECT_FALSE(service<Microphone>().isCapturing());
    SoundRecorder::stopRecording();
    EXPECT_TRUE(SoundRecorder::isOnSavingProccess());
    EXPECT_EQ(notices, QStringList{"complete"});
}

TEST_F(RecorderTest, RecordsOnlyFromTheGrantOn) {
    FakePermissions& user = FakePermissions::install();
    SoundRecorder::startRecording(0, true);
    user.answer(Permission::Microphone, PermissionStatus::Denied);
    advance(1000);
    SoundRecorder::stopRecording();
    // A refused microphone still gives a valid wave, a header without samples, and a grant that
    // comes after the stop must not open the microphone.
    EXPECT_EQ(SoundRecorder::MP3File().size(), 44);
    user.answer(Permission::Microphone, PermissionStatus::Granted);
    EXPECT_FALSE(service<Microphone>().isCapturing());

    user.set(Permission::Microphone, PermissionStatus::Unknown);
    SoundRecorder::startRecording(0, true);
    // This second passes while the question is open and must not be in the recording.
    advance(1000);
    user.answer(Permission::Microphone, PermissionStatus::Granted);
    advance(1000);
    SoundRecorder::stopRecording();
    EXPECT_EQ(recordedSamples(), 44100);
}

TEST_F(RecorderTest, Mp3FollowsLaterAndNeverReachesANewerRecording) {
    int percent = 0;
    SoundRecorder::dispatcher().addEventListener(
        SoundRecorder::PROGRESS, this,
        [&](RecorderProgressEvent& event) { percent = event.loaded; });
    SoundRecorder::startRecording(0, false, 8);
    advance(1000);
    SoundRecorder::stopRecording();
    // A repeated stop during the encoding must not bring a second complete event; the check of
    // notices at the end would show it.
    SoundRecorder::stopRecording();
    EXPECT_TRUE(SoundRecorder::isRecording() && SoundRecorder::isOnSavingProccess());
    ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(recordedSamples(), 44100);
    EXPECT_EQ(percent, 100);
    EXPECT_TRUE(SoundRecorder::MP3File().startsWith("\xFF\xFB"));

    SoundRecorder::startRecording();
    SoundRecorder::stopRecording();
    // The recording stopped just before may still be encoding here. Its result must not be
    // announced as that of the new one, so notices keeps its single entry.
    SoundRecorder::startRecording();
    advance(1000);
    EXPECT_EQ(notices, QStringList{"complete"});
    EXPECT_TRUE(SoundRecorder::isRecording());
}

TEST_F(RecorderTest, WhatIsNoWaveFailsToEncode) {
    // Four letters are no complete wave header, so the encoder has to take the error path;
    // completing counts as a failure of the test.
    const auto encoder = make<Mp3Encoder>(
        "RIFF", Mp3Encoder::Listener{.onComplete = [] { ADD_FAILURE(); },
                                     .onError = {this, [this] { notices += "failed"; }}});
    advance(100);
    EXPECT_EQ(notices, QStringList{"failed"});
}

} // namespace

} // namespace tavelin
