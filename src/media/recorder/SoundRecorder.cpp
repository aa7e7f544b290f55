/*
 * Runs one recording at a time on a shared state object, from the microphone to a finished WAV or
 * MP3. `startRecording` creates the capture, whose completion event leads to `captured`. That step
 * keeps the wave and either completes with it or hands it to the MP3 encoder. The outcome is
 * announced by an event from the dispatcher, and the static functions then read the results from
 * the state.
 */
#include "media/recorder/SoundRecorder.h"

#include "media/recorder/Mp3Encoder.h"
#include "media/recorder/VoiceCapture.h"
#include "media/recorder/WaveEncoder.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Timer.h"

namespace tavelin {

namespace {

struct Recording : Object {
    void captured() {
        Log::debug("Record is stopped!");
        // This reference keeps the finished capture alive and lets the check below notice that a
        // listener has put another in its place.
        const Ref<VoiceCapture> finished = capture;
        SoundRecorder::dispatcher().dispatchEvent(RecorderProgressEvent());
        // A listener may have cancelled, or started anew.
        if (capture != finished || !recording)
            return;

        length = finished->length();
        wave = finished->output();
        // In this mode the same bytes serve as both `wave` and `output`.
        if (waveMode) {
            Log::debug("Wave is ready");
            complete(wave);
            return;
        }
        // The state owns the encoder. Clearing `encoder` stops a conversion, since a dropped
        // encoder makes no more call-backs.
        encoder = make<Mp3Encoder>(
            wave, Mp3Encoder::Listener{.onProgress =
                                           [](int percent) {
                                               SoundRecorder::dispatcher().dispatchEvent(
                                                   RecorderProgressEvent(percent, 100));
                                           },
                                       .onComplete = {this, &Recording::encoded},
                                       .onError = {this, &Recording::encodingFailed}});
    }

    void encoded(const QByteArray& mp3) {
        Log::debug("MP3 is ready");
        complete(mp3);
    }

    void encodingFailed() {
        Log::debug("Mp3 convertor error on SoundRecorder class");
        encoder = nullptr;
        recording = false;
        SoundRecorder::dispatcher().dispatchEvent(Event(SoundRecorder::ERROR));
    }

    void complete(const QByteArray& result) {
        // Copied before the encoder is released, because `result` may refer to bytes inside it.
        output = result;
        encoder = nullptr;
        // The flags are cleared before the event, so a listener can start the next recording
        // without cancelling this one.
        recording = saving = false;
        SoundRecorder::dispatcher().dispatchEvent(Event(SoundRecorder::COMPLETE));
    }

    Ref<VoiceCapture> capture;
    Ref<Mp3Encoder> encoder;
    Timer limit;
    qint64 startTime = 0;
    qint64 duration = 0;
    bool waveMode = false;
    bool recording = false;
    bool saving = false;
    double length = 0;
    QByteArray wave;
    QByteArray output;
};

} // namespace

SoundRecorder& SoundRecorder::dispatcher() {
    return service<SoundRecorder>();
}

void SoundRecorder::startRecording(qint64 duration, bool SaveWaveFormat, quint32 rate) {
    auto& state = service<Recording>();
    if (!SaveWaveFormat) {
        Log::debug("*** MP3 files should bee 44 hrtz ***");
        // A requested rate counts only for WAV; for MP3 it is replaced whatever the caller passed.
        rate = 0;
    }
    if (state.recording) {
        Log::debug("The SoundRecorder is already recording");
        // Has to come before the new flags are set, because it clears `recording` and drops the
        // encoder of the earlier run.
        cancel();
    }

    state.waveMode = SaveWaveFormat;
    state.wave = {};
    state.output = "";
    state.saving = false;
    state.recording = true;
    state.startTime = service<Clock>().elapsed();
    state.duration = duration;
    // A duration of 0 sets no limit, and the recording then runs until it is stopped or cancelled.
    if (duration != 0)
        state.limit.startOnce(duration, &SoundRecorder::stopRecording);

    state.capture =
        make<VoiceCapture>(make<WaveEncoder>(), nullptr, Microphone::Settings{.rateCode = rate});
    // The listener is in place before the capture starts, so its completion cannot be missed.
    state.capture->addEventListener(Event::COMPLETE, &state, &Recording::captured);
    state.capture->record();
}

void SoundRecorder::stopRecording() {
    auto& state = service<Recording>();
    // A second call finds the flag already set and leaves the capture alone.
    const bool alreadyStopping = std::exchange(state.saving, true);
    state.limit.stop();
    if (!state.recording) {
        Log::debug("Nothing is recording");
    } else if (!alreadyStopping) {
        Log::debug("Stop the recording!");
        // The extra reference keeps the capture alive during the call, since a listener may start
        // anew and replace `state.capture`.
        Ref(state.capture)->stop();
    }
}

void SoundRecorder::cancel() {
    auto& state = service<Recording>();
    if (!state.capture)
        return;
    Log::debug("Recording canceled");
    state.limit.stop();
    state.encoder = nullptr;
    // With `recording` cleared, `captured` gives up after its progress event if a listener cancels
    // there.
    if (std::exchange(state.recording, false))
        state.saving = false;
    state.capture->discard();
}

void SoundRecorder::pause() {
    if (const auto capture = service<Recording>().capture)
        capture->pause();
}

void SoundRecorder::unPause() {
    if (const auto capture = service<Recording>().capture)
        capture->unPuase();
}

bool SoundRecorder::isRecording() {
    // Stays true while the MP3 is being encoded, not just while the microphone is in use.
    return service<Recording>().recording;
}

bool SoundRecorder::isOnSavingProccess() {
    return service<Recording>().saving;
}

qint64 SoundRecorder::getRecordingTimeLeft() {
    const auto& state = service<Recording>();
    // With a duration of 60000, 45000 after the start leaves 15000. It never falls below 0, and
    // without a limit it is 0.
    return std::max<qint64>(0, state.duration - (service<Clock>().elapsed() - state.startTime));
}

QByteArray SoundRecorder::MP3File() {
    // Holds the WAV bytes after a recording in wave format, and is empty from the start of a
    // recording until it completes.
    return service<Recording>().output;
}

QByteArray SoundRecorder::wavFile() {
    // Also filled in MP3 mode, already before the encoding begins.
    return service<Recording>().wave;
}

double SoundRecorder::length() {
    return service<Recording>().length;
}

// Picks single bytes at even distances, at most `len` of them. For 4000 bytes and a `len` of 100
// the step is 10, so bytes 0, 40, 80 and so on up to 3960 are read.
QList<int> SoundRecorder::createWaveForm(int len) {
    const QByteArray wave = wavFile();
    const qsizetype count = std::min<qsizetype>(wave.size(), len);
    QList<int> levels;
    for (qsizetype k = 0; k < count; ++k) {
        // Inside the loop `count` is at least 1, so an empty wave or a `len` of 0 never divides by
        // zero.
        const qsizetype step = std::max<qsizetype>(1, wave.size() / 4 / count);
        // The index is held at the last byte for short waves: with 10 bytes and a `len` of 10, the
        // fourth level would otherwise read byte 12.
        levels.append(qint8(wave[std::min(4 * step * k, wave.size() - 1)]));
    }
    return levels;
}

} // namespace tavelin
