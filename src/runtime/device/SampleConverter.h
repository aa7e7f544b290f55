#pragma once

#include <QByteArray>

#include <vector>

namespace tavelin {

/// Interleaved samples in the machine's byte order.
struct SampleLayout {
    enum class Type { UInt8, Int16, Int32, Float };

    Type type = Type::Float;
    int channels = 1;
    int rate = 44100;
};

/// Turns a stream of samples into mono floats at another rate. The result does not depend on where
/// the stream is cut into pieces, even in the middle of a sample.
class SampleConverter {
public:
    SampleConverter(const SampleLayout& input, int outputRate);

    std::vector<float> convert(const QByteArray& bytes);

private:
    std::vector<float> mixDown(const QByteArray& bytes);
    std::vector<float> resample(const std::vector<float>& samples);

    SampleLayout input_;
    int outputRate_;
    QByteArray unread_;

    /// How many input samples shape one output sample, and their weights for each phase.
    int taps_ = 0;
    std::vector<float> weights_;
    std::vector<float> history_;
    /// Of the next output sample in `history_`, in units of 1 / `outputRate_` input samples.
    qint64 position_ = 0;
};

} // namespace tavelin
