#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QByteArray>
#include <QList>

namespace tavelin {

/// How far the output of a recording has come; both counts are 0 when its capture has just ended.
class RecorderProgressEvent final : public Event {
public:
    static constexpr EventType PROGRESS = "progress";

    explicit RecorderProgressEvent(int done = 0, int outOf = 0)
        : Event(PROGRESS), loaded(done), total(outOf) {}

    int loaded;
    int total;
};

/// The application's one voice recorder: mono, 16 bits.
class SoundRecorder : public EventDispatcher {
public:
    static constexpr EventType PROGRESS = RecorderProgressEvent::PROGRESS;
    /// `MP3File` is ready, after `stopRecording` or at the time limit. A listener may start anew.
    static constexpr EventType COMPLETE = Event::COMPLETE;
    /// MP3 encoding failed.
    static constexpr EventType ERROR = "error";
    static SoundRecorder& dispatcher();

    /// Cancels a recording under way. It stops by itself after `duration` ms, unless that is 0.
    /// `rate` is a rate code of the microphone, 0 meaning 44; an MP3 is always made at 44.
    static void startRecording(qint64 duration = 600'000, bool SaveWaveFormat = false,
                               quint32 rate = 0);
    /// In WAV mode COMPLETE has been sent, and `MP3File` is ready, when this returns.
    static void stopRecording();
    /// Ends the recording, or its encoding, without an output or a notice.
    static void cancel();
    static void cansel() { cancel(); }
    /// The time limit keeps counting.
    static void pause();
    static void unPause();

    /// True until the output is ready.
    static bool isRecording();
    /// A stop was asked for and no output has followed; a stop with nothing recording also leaves
    /// it true, until the next start.
    static bool isOnSavingProccess();
    static qint64 getRecordingTimeLeft();
    static qint64 getRecordingTimeLeftInSecond() { return getRecordingTimeLeft() / 1000; }

    /// The last output, which is the WAV itself in WAV mode. Empty while recording; null before.
    static QByteArray MP3File();
    /// Null while recording.
    static QByteArray wavFile();
    /// Of the last finished capture, in milliseconds.
    static double length();
    /// Signed bytes taken at even steps through the WAV: a crude level list for drawing.
    static QList<int> createWaveForm(int len = 50);
};

} // namespace tavelin
