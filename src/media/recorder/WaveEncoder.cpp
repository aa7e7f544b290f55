/*
 * Turns a buffer of floats into a WAV file within that same buffer. encode shrinks the samples to
 * 16 bits, moves them up to make room, and puts the result of header in front. Input without a
 * whole float yields the 44 header bytes alone.
 */
#include "media/recorder/WaveEncoder.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    // The RIFF size leaves out its own field and the tag before it: 200 bytes of data give 236.
    out << quint32(WaveEncoder::headerSize - 8 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << formatChunkSize << pcm << quint16(format.channels) << quint32(format.rate)
        << quint32(format.rate * blockSize) << quint16(blockSize) << quint16(format.bits);
    out.writeRawData("data", 4);
    out << dataSize;
    return bytes;
}

} // namespace

// In place: ten minutes are 106 MB of floats, and a second buffer would add half as much again.
QByteArray WaveEncoder::encode(QByteArray samples, const EncodingFormat& format) {
    const qsizetype count = samples.size() / qsizetype(sizeof(float));
    const double scale = fullScale * volume_;
    char* bytes = samples.data();
    for (qsizetype i = 0; i < count; ++i) {
        const double scaled = qFromUnaligned<float>(bytes + i * sizeof(float)) * scale;
        // Held before the cast, as a value outside the integer's range has no defined conversion;
        // NaN becomes silence. At volume 1, 1.5 gives 32767 and -0.5 gives -16383.
        const double held =
            std::min(fullScale, std::max(-fullScale, std::isnan(scaled) ? 0 : scaled));
        // Writing at 2i never reaches a float still to be read, as the next one begins at 4(i +
        // 1).
        qToLittleEndian(qint16(held), bytes + i * 2);
    }
    const qsizetype dataSize = count * 2;
    samples.resize(headerSize + dataSize);
    // The ranges can overlap, hence memmove: 100 floats leave 200 bytes, which move up by 44.
    std::memmove(samples.data() + headerSize, samples.constData(), dataSize);
    samples.replace(0, headerSize, header(quint32(dataSize), format));
    samples.squeeze();
    return samples;
}

} // namespace tavelin
