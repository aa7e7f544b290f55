/*
 * Builds JPEGs with an Exif block, for tests that need a picture with a given orientation.
 */
#pragma once

#include "runtime/display/ImageCodec.h"

namespace tavelin {

/// A JPEG of `picture` whose Exif block holds `tiff`.
inline QByteArray jpegWithExif(const QImage& picture, const QByteArray& tiff) {
    // The size is given because the text contains zero bytes, at which it would otherwise end.
    const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
    // The length field counts its own two bytes: a block of 32 bytes is written as 34, high byte
    // first.
    const qsizetype length = block.size() + 2;
    return ImageCodec::encodeJpeg(picture, 90)
        .insert(2, QByteArray("\xFF\xE1") + char(length >> 8) + char(length) + block);
}

inline QByteArray jpegWithOrientation(const QImage& picture, int orientation) {
    return jpegWithExif(picture,
                        QByteArray::fromHex("4d4d002a 00000008 0001 0112 0003 00000001 00") +
                            char(orientation) + QByteArray(6, 0));
}

} // namespace tavelin
