/*
 * Feeds the samples of a WAV to LAME slice by slice and gathers the MP3 bytes in memory. The
 * constructor only posts the first turn, in which the header is checked and LAME is set up. After
 * that each slice posts the next one, until no samples are left and a flush completes the file.
 */
#include "media/recorder/Mp3Encoder.h"

#include "media/recorder/WaveEncoder.h"
#include "runtime/core/EventLoop.h"

#include <QtEndian>

#include <lame/lame.h>

namespace tavelin {

namespace {

constexpr int kilobitsPerSecond = 128;
// One slice is 32768 bytes of input, and the output buffer comes to 20480 + 7200 = 27680 bytes.
constexpr qsizetype sliceSamples = 16384;
/// LAME's worst case for one slice.
constexpr int sliceOutputSize = sliceSamples * 5 / 4 + 7200;

} // namespace

Mp3Encoder::Mp3Encoder(QByteArray wave, Listener listener)
    : wave_(std::move(wave)), listener_(std::move(listener)), lame_(lame_init(), &lame_close) {
    EventLoop::post({this, [this] { begin() ? encodeSlice() : listener_.onError(); }});
}

bool Mp3Encoder::begin() {
    // The sample rate stands at byte 24 of a plain WAV header, in little-endian order.
    constexpr int rateOffset = 24;
    if (!lame_ || wave_.size() < WaveEncoder::headerSize || !wave_.startsWith("RIFF"))
        return false;
    position_ = WaveEncoder::headerSize;
    lame_set_num_channels(lame_.get(), 1);
    lame_set_brate(lame_.get(), kilobitsPerSecond);
    // LAME's tag frame would have to be rewritten at the end, whereas the output here is only
    // appended to.
    lame_set_bWriteVbrTag(lame_.get(), 0);
    const auto rate = qFromLittleEndian<qint32>(wave_.constData() + rateOffset);
    return lame_set_in_samplerate(lame_.get(), rate) == 0 && lame_init_params(lame_.get()) == 0;
}

void Mp3Encoder::encodeSlice() {
    // The division drops an odd last byte: three bytes left give one sample. An empty slice marks
    // the end and leads to the flush.
    std::vector<qint16> samples(std::min(sliceSamples, (wave_.size() - position_) / 2));
    for (qint16& sample : samples) {
        sample = qFromLittleEndian<qint16>(wave_.constData() + position_);
        position_ += 2;
    }

    std::vector<uchar> output(sliceOutputSize);
    const int written =
        samples.empty() ? lame_encode_flush(lame_.get(), output.data(), sliceOutputSize)
                        : lame_encode_buffer(lame_.get(), samples.data(), nullptr,
                                             int(samples.size()), output.data(), sliceOutputSize);
    if (written < 0) {
        listener_.onError();
        return;
    }
    mp3_.append(QByteArrayView(output.data(), written));
    if (samples.empty()) {
        listener_.onComplete(mp3_);
        return;
    }

    EventLoop::post({this, &Mp3Encoder::encodeSlice});
    const auto percent = int(qint64(position_) * 100 / wave_.size());
    // Starting from -1, the first slice reports even 0 per cent. In a wave of ten million bytes a
    // slice is about a third of a per cent, so repeated values are left out.
    if (std::exchange(percent_, percent) != percent)
        listener_.onProgress(percent);
}

} // namespace tavelin
