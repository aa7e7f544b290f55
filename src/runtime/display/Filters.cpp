#include "runtime/display/Filters.h"

#include "runtime/core/Numbers.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tavelin {

namespace {

constexpr int channels = 4;

int radiusOf(double blur) {
    return toInt32(std::clamp(blur, 0.0, 255.0) / 2);
}

/// Divides the sum of a box by its size without a division for every pixel.
class Average {
public:
    explicit Average(int radius) : factor_((1U << 24) / (2 * radius + 1)) {}
    uchar operator()(quint32 sum) const { return uchar((sum * factor_ + (1U << 23)) >> 24); }

private:
    quint32 factor_;
};

void blurAcross(QImage& image, int radius) {
    const Average average(radius);
    const int width = image.width();
    std::vector<QRgb> padded(width + 2 * radius + 1);
    const auto* source = reinterpret_cast<const uchar*>(padded.data());
    const int box = (2 * radius + 1) * channels;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        const auto* pixels = reinterpret_cast<const QRgb*>(row);
        std::fill_n(padded.begin(), radius, pixels[0]);
        std::fill_n(std::copy_n(pixels, width, padded.begin() + radius), radius + 1,
                    pixels[width - 1]);

        quint32 sums[channels] = {};
        for (int i = 0; i < box; ++i)
            sums[i % channels] += source[i];
        for (int i = 0; i < width * channels; i += channels) {
            for (int c = 0; c < channels; ++c) {
                row[i + c] = average(sums[c]);
                sums[c] += source[i + box + c] - source[i + c];
            }
        }
    }
}

// Goes row by row with one sum for each column, which keeps memory access sequential.
void blurDown(QImage& image, int radius) {
    const Average average(radius);
    const QImage source = image.copy();
    const auto rowAt = [&](int y) {
        return source.constScanLine(std::clamp(y, 0, source.height() - 1));
    };
    const int bytes = image.width() * channels;
    std::vector<quint32> columns(bytes);
    quint32* sums = columns.data();
    for (int y = -radius; y <= radius; ++y)
        std::transform(sums, sums + bytes, rowAt(y), sums, std::plus<>());
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        const uchar* entering = rowAt(y + radius + 1);
        const uchar* leaving = rowAt(y - radius);
        for (int i = 0; i < bytes; ++i) {
            row[i] = average(sums[i]);
            sums[i] += entering[i] - leaving[i];
        }
    }
}

QImage::Format paintingFormat(const QImage& image) {
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

void Filters::blur(QImage& image, double blurX, double blurY, int passes) {
    if (image.isNull())
        return;
    // Premultiplied, so that transparent pixels lend no colour to their neighbours.
    image.convertTo(paintingFormat(image));
    for (int pass = 0; pass < std::min(passes, 15); ++pass) {
        if (const int radius = radiusOf(blurX))
            blurAcross(image, radius);
        if (const int radius = radiusOf(blurY))
            blurDown(image, radius);
    }
}

void Filters::applyColorMatrix(QImage& image, const ColorMatrix& matrix) {
    constexpr int fractionBits = 16;
    std::array<qint64, 20> weights{};
    std::transform(matrix.begin(), matrix.end(), weights.begin(), [](double weight) {
        return toInt32(roundHalfUp(std::clamp(weight, -32767.0, 32767.0) * (1 << fractionBits)));
    });

    const QImage::Format format = paintingFormat(image);
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const auto channel = [&](int row) {
                const qint64* w = weights.data() + row * 5;
                const qint64 sum = w[0] * qRed(pixel) + w[1] * qGreen(pixel) + w[2] * qBlue(pixel) +
                                   w[3] * qAlpha(pixel) + w[4] + (1 << (fractionBits - 1));
                return int(std::clamp<qint64>(sum >> fractionBits, 0, 255));
            };
            pixel = qRgba(channel(0), channel(1), channel(2), channel(3));
        }
    }
    image.convertTo(format);
}

} // namespace tavelin
