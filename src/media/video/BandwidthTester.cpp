/*
 * Measures the speed of a download by counting its bytes over three periods of a second. start
 * sends the request, opened starts the timer, so that connecting is not counted, and sample turns
 * the bytes of a period into kilobits. The test ends in report, with the mean of the samples or a
 * fixed result if the download finishes first, or in a log line if it fails.
 */
#include "media/video/BandwidthTester.h"

#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavelin {

namespace {

constexpr qint64 samplePeriod = 1000;
constexpr int sampleCount = 3;
constexpr double bytesPerKilobit = 125;
constexpr double tooFastToMeasure = 10000;
/// The body is only counted, and worth nothing after its samples; a line that takes longer than
/// a stall to open is too slow to measure.
constexpr qint64 longestTest = Http::stallTimeout + sampleCount * samplePeriod;

} // namespace

void BandwidthTester::start() {
    stop();
    samples_.clear();
    bytesLoaded_ = bytesSampled_ = 0;
    bandwidth_ = peak_ = 0;
    const auto count = [this](const HttpProgress& progress) {
        bytesLoaded_ = progress.bytesLoaded;
    };
    download_ =
        service<Http>().send({.url = address_, .discardReplyBody = true, .longest = longestTest},
                             {.finished = {this, &BandwidthTester::downloadEnded},
                              .progress = {this, count},
                              .opened = {this, &BandwidthTester::opened}});
}

void BandwidthTester::opened() {
    timer_.startRepeating(samplePeriod, {this, &BandwidthTester::sample});
}

void BandwidthTester::sample() {
    // The exchange moves the mark to the present count and gives the old one: after 50000 bytes, a
    // count of 125000 yields 75000, or 600 kilobits before factor_. This is a speed per second
    // only because samplePeriod is one second.
    const qint64 bytes = bytesLoaded_ - std::exchange(bytesSampled_, bytesLoaded_);
    samples_.push_back(std::floor(double(bytes) / bytesPerKilobit * factor_));
    dispatchEvent(Event(TEST));
    if (samples_.size() < sampleCount)
        return;
    const double sum = std::accumulate(samples_.begin(), samples_.end(), 0.0);
    report(roundHalfUp(sum / double(samples_.size())), highestSample());
}

void BandwidthTester::downloadEnded(const HttpReply& reply) {
    if (reply.ok()) {
        // The body ended before the last sample. A nonzero sample taken by then still serves as
        // the peak; without one, both results are the fixed value.
        report(tooFastToMeasure, highestSample() != 0 ? highestSample() : tooFastToMeasure);
    } else {
        // No BAND_TESTED follows, and both results stay at the 0 that start gave them.
        stop();
        Log::debug("The speed cannot be measured: " + reply.error);
    }
}

void BandwidthTester::stop() {
    timer_.stop();
    download_.reset();
}

void BandwidthTester::report(double bandwidth, double peak) {
    // Stopped before the event, so that a listener may call start without the new test being ended
    // here.
    stop();
    bandwidth_ = bandwidth;
    peak_ = peak;
    dispatchEvent(Event(BAND_TESTED));
}

double BandwidthTester::highestSample() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

} // namespace tavelin
