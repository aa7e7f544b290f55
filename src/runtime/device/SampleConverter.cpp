/*
 * Joins each piece of bytes to what the last call left over, averages the channels into mono
 * floats and, where the rates differ, runs them through a filter whose weights the constructor
 * works out once. Leftover bytes, recent samples and the place of the next output carry over
 * between calls, so one converter serves one stream, fed in order.
 */
#include "runtime/device/SampleConverter.h"

#include "runtime/core/Numbers.h"

#include <QtEndian>

#include <cmath>
#include <numbers>
#include <numeric>

namespace tavelin {

namespace {

constexpr int phases = 256;
constexpr int zeroCrossings = 12;

int sizeOf(SampleLayout::Type type) {
    return type == SampleLayout::Type::UInt8 ? 1 : type == SampleLayout::Type::Int16 ? 2 : 4;
}

// Integers come out from -1 to just below 1: a UInt8 of 128 gives 0, and 0 gives -1. Floats pass
// unscaled.
float sampleAt(const char* bytes, SampleLayout::Type type) {
    switch (type) {
    case SampleLayout::Type::UInt8: return float(uchar(*bytes) - 128) / 0x1p7F;
    case SampleLayout::Type::Int16: return float(qFromUnaligned<qint16>(bytes)) / 0x1p15F;
    case SampleLayout::Type::Int32: return float(qFromUnaligned<qint32>(bytes)) / 0x1p31F;
    case SampleLayout::Type::Float: break;
    }
    return qFromUnaligned<float>(bytes);
}

} // namespace

SampleConverter::SampleConverter(const SampleLayout& input, int outputRate)
    : input_(input), outputRate_(outputRate) {
    // `taps_` stays 0 here, which makes `convert` skip the filter.
    if (input.rate == outputRate)
        return;
    // A windowed sinc: tones that the lower of the two rates cannot hold are taken out, where plain
    // interpolation would fold them back into the speech.
    const double band = 0.9 * std::min(1.0, double(outputRate) / input.rate);
    const int reach = toInt32(std::ceil(zeroCrossings / band));
    taps_ = 2 * reach;
    for (int phase = 0; phase < phases; ++phase) {
        for (int tap = 0; tap < taps_; ++tap) {
            const double x = std::numbers::pi * (tap - reach + 1 - double(phase) / phases);
            const double sinc = x == 0 ? band : std::sin(band * x) / x;
            weights_.push_back(float(sinc * (1 + std::cos(x / reach)) / 2));
        }
    }
    // The zeros put the first real sample under the filter's centre. When upsampling, reach is
    // ceil(12 / 0.9) = 14, so 13 zeros and 15 samples fill the 28 taps of the first output.
    history_.assign(reach - 1, 0);
}

std::vector<float> SampleConverter::convert(const QByteArray& bytes) {
    return taps_ ? resample(mixDown(bytes)) : mixDown(bytes);
}

std::vector<float> SampleConverter::mixDown(const QByteArray& bytes) {
    unread_ += bytes;
    const int sampleSize = sizeOf(input_.type);
    // Whole frames only: of 7 bytes of 16-bit stereo, 4 make a frame and 3 wait in `unread_`.
    std::vector<float> mono(unread_.size() / sampleSize / input_.channels);
    const char* next = unread_.constData();
    for (float& frame : mono) {
        for (int channel = 0; channel < input_.channels; ++channel, next += sampleSize)
            frame += sampleAt(next, input_.type) / float(input_.channels);
    }
    unread_.remove(0, next - unread_.constData());
    return mono;
}

std::vector<float> SampleConverter::resample(const std::vector<float>& samples) {
    history_.insert(history_.end(), samples.begin(), samples.end());
    std::vector<float> output;
    for (; position_ / outputRate_ + taps_ <= std::ssize(history_); position_ += input_.rate) {
        const float* first = history_.data() + position_ / outputRate_;
        // From 44100 to 48000 the second output has position 44100: sample 0, phase 44100 * 256 /
        // 48000 = 235. `taps_` multiplies last, so the offset falls on the start of a row.
        const float* weights =
            weights_.data() + position_ % outputRate_ * phases / outputRate_ * taps_;
        output.push_back(std::inner_product(first, first + taps_, weights, 0.0F));
    }
    // A step is shorter than the filter, so the position cannot have passed the end of `history_`.
    history_.erase(history_.begin(), history_.begin() + position_ / outputRate_);
    position_ %= outputRate_;
    return output;
}

} // namespace tavelin
