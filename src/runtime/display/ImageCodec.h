#pragma once

#include <QByteArray>
#include <QImage>

namespace tavelin {

/// Turns pictures into bytes and back. Any thread may use it; failures raise a RuntimeError.
class ImageCodec {
public:
    /// The largest picture that is decoded or made: 256 MB of pixels.
    static constexpr qint64 maxPixels = 1 << 26;

    /// A JPEG, a PNG or the first frame of a GIF, as stored (no Exif turn), in Format_RGB32 or
    /// Format_ARGB32_Premultiplied. Any other content is refused, as is a picture that is cut short
    /// or too large, so the bytes may come from anywhere.
    static QImage decode(const QByteArray& bytes);

    /// `quality` runs from 1 to 100.
    static QByteArray encodeJpeg(const QImage& image, int quality);
    /// Favours speed over size.
    static QByteArray encodePng(const QImage& image);
};

} // namespace tavelin
