#pragma once

#include <QImage>

namespace tavelin {

struct ChangeSizeOptions {
    /// One scale for both axes, the picture centred; otherwise it is stretched.
    bool keepRatio = true;
    /// With `keepRatio`: fit the whole picture and leave bands, rather than cover and crop.
    bool keepAllImageInFrame = false;
    /// The result has the size asked for; otherwise that of the scaled picture.
    bool changePhotoDymention = true;
    QRgb backGroundColor = 0;
};

/// Operations on pictures; any thread may use them. Computed sizes are cut to whole pixels, and one
/// that gives no picture (below one pixel, not finite, enormous) raises a RuntimeError.
class BitmapEffects {
public:
    /// A picture of one colour.
    static QImage canvas(double width, double height, QImage::Format format, QRgb fill);

    /// In place. The percentages scale each channel of the grey; alpha stays.
    static QImage& setGrayScale(QImage& bitmapData, double RedPercent = 1, double GreenPercent = 1,
                                double BluePercent = 1);
    /// In place; `quality` is the number of passes.
    static void blur(QImage& bitmapData, double blurLevel = 4, int quality = 1);

    /// The result always has an alpha channel.
    static QImage changeSize(const QImage& bitmapData, double newWidth, double newHeight,
                             const ChangeSizeOptions& options = {});
    /// Turns clockwise by `rad` degrees into the turned bounding box, whose corners are white, or
    /// transparent for a picture with alpha.
    static QImage rotateBitmapData(const QImage& bitmapData, double rad = 90);

    static QByteArray createJPG(const QImage& bitmapData, double quality = 100);
    static QByteArray createPNG(const QImage& bitmapData);
    /// The JPEG as Base64 text on one line.
    static QString createBase64(const QImage& bitmapData, int quality = 100);
};

} // namespace tavelin
