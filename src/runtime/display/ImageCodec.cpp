/*
 * Decodes pictures in stages that go from cheap to costly: the leading bytes give the format, a
 * scan of the raw bytes shows whether the data is complete, the header gives the size, and only
 * then are pixels read. Encoding runs through one helper that writes into memory.
 */
#include "runtime/display/ImageCodec.h"

#include "runtime/core/Errors.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <mutex>

namespace tavelin {

namespace {

/// Zero past the end.
int byteAt(const QByteArray& bytes, qsizetype index) {
    return index < bytes.size() ? uchar(bytes[index]) : 0;
}

// Qt fills the rest of a JPEG or GIF that is cut short and reports success, so we look for the end
// ourselves. Segments are skipped by their length: an Exif thumbnail has an end marker of its own.
bool jpegIsWhole(const QByteArray& bytes) {
    constexpr int endOfImage = 0xD9;
    // The scan starts behind the two-byte start marker, and `at` moves from each 0xFF to the
    // marker byte after it.
    for (qsizetype at = 2; (at = bytes.indexOf('\xFF', at)) >= 0;) {
        const int marker = byteAt(bytes, ++at);
        if (marker == endOfImage)
            return true;
        // Zero after 0xFF is an escaped data byte, and 0xD0 to 0xD8 stand alone, so none of these
        // has a length. A second 0xFF is padding and is looked at again as a possible marker
        // start.
        const bool hasLength = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD8);
        // The length counts its own two bytes. With the marker at 3 and a length of 16, `at`
        // becomes 20, the first byte after the segment.
        if (hasLength)
            at += 1 + byteAt(bytes, at + 1) * 256 + byteAt(bytes, at + 2);
    }
    return false;
}

bool firstGifFrameIsWhole(const QByteArray& bytes) {
    // Three bytes per colour and 2 to the power n + 1 colours make 6 << n bytes: flags of 0x87
    // give 6 << 7 = 768, for 256 colours.
    const auto paletteSize = [](int flags) { return flags & 0x80 ? 6 << (flags & 7) : 0; };
    qsizetype at = 13 + paletteSize(byteAt(bytes, 10));
    while (at < bytes.size()) {
        const bool isFrame = bytes[at] == ',';
        // A frame has a descriptor of 10 bytes, an optional palette and one code size byte before
        // its data blocks; an extension has 2 bytes.
        at += isFrame ? 11 + paletteSize(byteAt(bytes, at + 9)) : 2;
        // Each block starts with its size, and a zero ends the chain. Past the end byteAt also
        // gives zero, so the loop stops there too.
        while (const int blockSize = byteAt(bytes, at))
            at += 1 + blockSize;
        // The frame is complete only if that closing zero is really in the data.
        if (isFrame)
            return at < bytes.size();
        ++at;
    }
    return false;
}

QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("GIF8"))
        return "gif";
    throw RuntimeError("The data is not a JPEG, PNG or GIF picture");
}

QByteArray encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw RuntimeError("The picture cannot be encoded: " + writer.errorString());
    return buffer.data();
}

} // namespace

QImage ImageCodec::decode(const QByteArray& bytes) {
    // Qt's own limit would refuse the photographs of a 48-megapixel camera.
    static std::once_flag limitSet;
    // Qt counts this limit in megabytes: 67108864 pixels of 4 bytes give 256. It holds for the
    // whole process, so it is set once.
    std::call_once(limitSet, QImageReader::setAllocationLimit, int(maxPixels * 4 >> 20));

    const QByteArray format = formatOf(bytes);
    if ((format == "jpeg" && !jpegIsWhole(bytes)) ||
        (format == "gif" && !firstGifFrameIsWhole(bytes)))
        throw RuntimeError("The picture is cut short");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // Multiplied in 64 bits, since 65535 x 65535 does not fit an int. An unknown size of -1 x -1
    // passes, which leaves the verdict to the read.
    if (qint64(size.width()) * size.height() > maxPixels) {
        throw RuntimeError(QStringLiteral("The picture is too large: %1 x %2")
                               .arg(size.width())
                               .arg(size.height()));
    }

    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    if (image.isNull())
        throw RuntimeError("The picture is damaged: " + reader.errorString());
    return image;
}

QByteArray ImageCodec::encodeJpeg(const QImage& image, int quality) {
    return encode(image, "jpeg", std::clamp(quality, 1, 100));
}

QByteArray ImageCodec::encodePng(const QImage& image) {
    // PNG loses nothing at any quality; the number only trades file size for speed.
    constexpr int fastestCompression = 85;
    return encode(image, "png", fastestCompression);
}

} // namespace tavelin
