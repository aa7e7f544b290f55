#pragma once

#include "media/recorder/IEncoder.h"
#include "media/recorder/RecordingEvent.h"
#include "runtime/device/Microphone.h"
#include "runtime/io/Permissions.h"

namespace tavelin {

/// Collects the microphone's samples, after asking for the permission, and encodes them when it is
/// stopped. Sends a RecordingEvent for every batch and COMPLETE from `stop`. Without the permission
/// or a microphone it runs empty.
class VoiceCapture final : public EventDispatcher {
public:
    explicit VoiceCapture(Ref<IEncoder> encoder, Weak<Microphone> microphone = nullptr,
                          const Microphone::Settings& settings = {});
    ~VoiceCapture() override;

    void record();
    /// `output` is ready when COMPLETE is sent, before this returns.
    void stop();
    /// Stops without an output or a notice.
    void discard();
    /// Batches that arrive while paused are dropped.
    void pause() { paused_ = true; }
    void unPuase() { paused_ = false; }

    /// The time of the last RecordingEvent.
    double length() const { return progress_.time; }
    const QByteArray& output() const { return output_; }

    /// Gain, rate and silence level; a change counts from the next `record`.
    Microphone::Settings& settings() { return settings_; }
    /// The default microphone is taken at the first `record` when none is set.
    Ref<Microphone> microphone() const { return microphone_.lock(); }
    void setMicrophone(Weak<Microphone> microphone) { microphone_ = std::move(microphone); }

private:
    void answered(PermissionEvent& event);
    void connect();
    void take(SampleDataEvent& batch);
    void restartTime();

    Ref<IEncoder> encoder_;
    Weak<Microphone> microphone_;
    Microphone::Settings settings_;
    Weak<Microphone> connected_;
    quint32 connectedRateCode_ = 0;
    bool recording_ = false;
    bool paused_ = false;
    qint64 timeBase_ = 0;
    RecordingEvent progress_;
    QByteArray samples_;
    QByteArray output_;
};

} // namespace tavelin
