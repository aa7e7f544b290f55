#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <span>
#include <vector>

namespace tavelin {

/// One batch of mono samples, nominally from -1 to 1. They are valid during the dispatch only.
class SampleDataEvent final : public Event {
public:
    static constexpr EventType SAMPLE_DATA = "sampleData";

    explicit SampleDataEvent(std::span<const float> batch) : Event(SAMPLE_DATA), samples(batch) {}

    std::span<const float> samples;
};

/// The device's default microphone: `service<Microphone>()`. It sends SampleDataEvent between
/// `start` and `stop`; without a microphone none come. The caller sees to the permission.
class Microphone : public EventDispatcher {
public:
    /// The device was lost, or came back.
    static constexpr EventType STATUS = "status";

    struct Settings {
        /// 44, 22, 11, 8 or 5 kHz; anything else counts as 44.
        quint32 rateCode = 44;
        /// Per cent of the device's full level.
        quint32 gain = 100;
        /// Batches stop once the level (0 to 100) has stayed below this for `silenceTimeOut` ms.
        quint32 silenceLevel = 0;
        quint32 silenceTimeOut = 4000;
    };

    /// Ends a capture that is running.
    void start(const Settings& settings);
    /// Sends the samples that were still waiting before it returns.
    void stop();
    bool isCapturing() const { return capturing_; }

    static int sampleRateOf(quint32 rateCode);
    static std::unique_ptr<Microphone> createDefault();

protected:
    /// Implementations hand over mono samples at the rate given to `open`.
    void deliver(std::vector<float> samples);

private:
    virtual void open(int sampleRate) = 0;
    virtual void close() = 0;

    Settings settings_;
    bool capturing_ = false;
    qint64 silentSamples_ = 0;
};

} // namespace tavelin
