/*
 * Keeps the capture state and filters batches for a device-specific subclass: start and stop drive
 * open and close, and deliver scales, tests for silence and dispatches.
 */
#include "runtime/device/Microphone.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

void Microphone::start(const Settings& settings) {
    // Comes before the new settings, as close may still deliver samples that belong to the old
    // ones.
    stop();
    settings_ = settings;
    silentSamples_ = 0;
    capturing_ = true;
    open(sampleRateOf(settings.rateCode));
}

void Microphone::stop() {
    if (std::exchange(capturing_, false))
        close();
}

int Microphone::sampleRateOf(quint32 rateCode) {
    switch (rateCode) {
    case 22: return 22050;
    case 11: return 11025;
    case 8: return 8000;
    case 5: return 5512;
    default: return 44100;
    }
}

void Microphone::deliver(std::vector<float> samples) {
    if (samples.empty())
        return;
    if (settings_.gain != 100) {
        for (float& sample : samples)
            sample *= float(settings_.gain) / 100;
    }

    const bool silent = std::all_of(samples.begin(), samples.end(), [this](float sample) {
        return std::abs(sample) * 100 < float(settings_.silenceLevel);
    });
    silentSamples_ = silent ? silentSamples_ + std::ssize(samples) : 0;
    // At 44100 a second, 176400 silent samples make 4000 ms and still pass a time-out of 4000. One
    // loud sample resets the count.
    if (silentSamples_ * 1000 / sampleRateOf(settings_.rateCode) <= settings_.silenceTimeOut)
        dispatchEvent(SampleDataEvent(samples));
}

} // namespace tavelin
