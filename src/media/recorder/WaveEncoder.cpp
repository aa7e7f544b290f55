#include "media/recorder/WaveEncoder.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

constexpr double fullScale = 32767;

QByteArray header(quint32 dataSize, const EncodingFormat& format) {
    constexpr quint32 formatChunkSize = 16;
    constexpr quint16 pcm = 1;
    const int blockSize = format.channels * (format.bits / 8);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(WaveEncoder::headerSize - 8 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << formatChunkSize << pcm << quint16(format.channels) << quint32(format.rate)
        << quint32(format.rate * blockSize) << quint16(blockSize) << quint16(format.bits);
    out.writeRawData("data", 4);
    out << dataSize;
    return bytes;
}

} // namespace

QByteArray WaveEncoder::encode(std::span<const float> samples, const EncodingFormat& format) {
    const qsizetype dataSize = std::ssize(samples) * 2;
    QByteArray wave = header(quint32(dataSize), format);
    wave.resize(headerSize + dataSize);

    const double scale = fullScale * volume_;
    char* out = wave.data() + headerSize;
    for (const float sample : samples) {
        const double scaled = sample * scale;
        const double held =
            std::min(fullScale, std::max(-fullScale, std::isnan(scaled) ? 0 : scaled));
        qToLittleEndian(qint16(held), out);
        out += 2;
    }
    return wave;
}

} // namespace tavelin
