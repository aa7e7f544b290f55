/*
 * Decodes a picture, resizes and blurs it, and packs the pixels into a plain list that can travel
 * between threads. `payload` builds the request, `run` carries it out in a worker or on the event
 * thread, and `toImage` rebuilds a picture from the reply. The two sides share only the order of
 * the list entries and the byte order of the pixels, so both must change together.
 */
#include "foundation/images/ImageJob.h"

#include "foundation/images/BitmapEffects.h"
#include "runtime/core/Errors.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/io/File.h"

#include <QtEndian>

namespace tavelin {

namespace {

constexpr qsizetype payloadSize = 6;
constexpr int blurPasses = 3;

QVariantList finish(QImage picture, const ImageJobOptions& options) {
    // Resizing comes first, so the blur level counts in pixels of the result, not of the source.
    picture = ImageJob::resized(picture, options);
    if (options.blur > 0)
        BitmapEffects::blur(picture, options.blur, blurPasses);
    // Four bytes per pixel leave no padding at the row ends, so the buffer is exactly width x
    // height x 4 bytes.
    picture.convertTo(QImage::Format_ARGB32);
    QByteArray pixels(picture.sizeInBytes(), Qt::Uninitialized);
    // Big-endian order makes the bytes the same on every processor: 0xFF102030 is stored as FF 10
    // 20 30, alpha first.
    qToBigEndian<quint32>(picture.constBits(), pixels.size() / 4, pixels.data());
    return {pixels, picture.width(), picture.height()};
}

} // namespace

// `run` reads these entries by position and checks their number against `payloadSize`.
QVariantList ImageJob::payload(const QVariant& source, const ImageJobOptions& options) {
    return {source,         options.loadInThisArea, options.imageW,
            options.imageH, options.keepRatio,      options.blur};
}

QVariantList ImageJob::run(const QVariantList& payload) {
    if (payload.size() != payloadSize)
        return {QStringLiteral("An image job has six values")};
    const ImageJobOptions options{payload[1].toBool(), payload[2].toDouble(), payload[3].toDouble(),
                                  payload[4].toBool(), payload[5].toDouble()};
    // Whatever is not a byte array is taken as a path.
    const bool fromFile = payload[0].typeId() != QMetaType::QByteArray;
    const QString path = fromFile ? payload[0].toString() : QStringLiteral("null");

    // The prefix is replaced before each stage, so the error text tells whether reading, decoding
    // or finishing failed.
    QString errorPrefix = "load byte error for image target " + path + " : ";
    try {
        const QByteArray bytes = fromFile ? File(path).read() : payload[0].toByteArray();
        errorPrefix = path + " was " + (fromFile ? "true" : "false") + " . ";
        QImage picture = ImageCodec::decode(bytes);
        errorPrefix = "Image loader on worker error : ";
        return finish(std::move(picture), options);
    } catch (const std::exception& error) {
        return {QString(errorPrefix + QString::fromUtf8(error.what()))};
    }
}

QImage ImageJob::resized(const QImage& picture, const ImageJobOptions& options) {
    double width = options.imageW;
    double height = options.imageH;
    if (width == 0 && height == 0)
        return picture;
    // The missing side follows the picture's ratio: 400 x 200 with a width of 100 gets the height
    // 200 * 100 / 400 = 50. Both scales are then equal, so fitting and covering give the same
    // picture.
    if (height == 0)
        height = picture.height() * width / picture.width();
    else if (width == 0)
        width = picture.width() * height / picture.height();
    return BitmapEffects::changeSize(
        picture, width, height,
        {.keepRatio = options.keepRatio, .keepAllImageInFrame = options.loadInThisArea});
}

QImage ImageJob::toImage(const QVariantList& result) {
    if (result.size() != 3)
        return {};
    const QByteArray pixels = result[0].toByteArray();
    QImage image(result[1].toInt(), result[2].toInt(), QImage::Format_ARGB32);
    // The copy below writes as many bytes as the list holds, so the buffer must match the image
    // exactly.
    if (image.isNull() || image.sizeInBytes() != pixels.size())
        return {};
    qFromBigEndian<quint32>(pixels.constData(), pixels.size() / 4, image.bits());
    // Qt paints premultiplied pictures fastest; the message itself carries plain colours.
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace tavelin
