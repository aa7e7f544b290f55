#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "runtime/io/Http.h"

#include <vector>

namespace tavelin {

/// Measures the download speed of an address for three seconds, in kbit/s. A download that fails
/// ends without a report, and dropping the tester cancels it.
class BandwidthTester final : public EventDispatcher {
public:
    /// After each second's sample.
    static constexpr EventType TEST = "test";
    /// Once for each `start`, at the end.
    static constexpr EventType BAND_TESTED = "tested";

    /// `latency` is the fraction that is taken off every sample.
    explicit BandwidthTester(double latency = 0, QString URL_Path = {})
        : address_(std::move(URL_Path)), factor_(1 - latency) {}

    void start();
    void setLatency(double latency) { factor_ = 1 - latency; }

    /// These two are 0 before the end. A file that arrives whole in time counts as 10000.
    double getBandwidth() const { return bandwidth_; }
    double getPeak() const { return peak_; }
    double last_speed() const { return samples_.empty() ? 0 : samples_.back(); }

private:
    void opened();
    void sample();
    void downloadEnded(const HttpReply& reply);
    void stop();
    void report(double bandwidth, double peak);
    double highestSample() const;

    QString address_;
    double factor_;
    std::unique_ptr<HttpTransfer> download_;
    Timer timer_;
    std::vector<double> samples_;
    qint64 bytesLoaded_ = 0;
    qint64 bytesSampled_ = 0;
    double bandwidth_ = 0;
    double peak_ = 0;
};

} // namespace tavelin
