/*
 * Resizes, turns, tints and blurs pictures and encodes them as JPEG, PNG or Base64. `changeSize`
 * and `rotateBitmapData` work alike: they compute the size of the result, get a filled picture
 * from `canvas`, which also rejects impossible sizes, and paint the source onto it with one
 * transform through `draw`. `setGrayScale` and `blur` change the picture they are given instead.
 */
#include "foundation/images/BitmapEffects.h"

#include "foundation/images/Base64.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Filters.h"
#include "runtime/display/ImageCodec.h"

#include <QPainter>

#include <cmath>

namespace tavelin {

namespace {

// Paints over what the target already holds, so its fill stays visible beside the picture and
// through transparent pixels. The painter ends with this function, before the caller hands the
// target on.
void draw(const QImage& source, QImage& target, const QTransform& transform) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.drawImage(QRectF(source.rect()), source);
}

} // namespace

QImage BitmapEffects::canvas(double width, double height, QImage::Format format, QRgb fill) {
    // A side that is whole on paper, such as 49 x (1 / 49), must not lose a pixel to rounding.
    constexpr double slack = 1e-7;
    // 49 x (1 / 49) comes out just below 1 and would be cut to 0; with the slack it is cut to 1,
    // while 10.9 still becomes 10.
    const double w = std::trunc(width + slack);
    const double h = std::trunc(height + slack);
    QImage image;
    // The limits are tested on doubles, before the conversion to integers: NaN fails the first
    // comparisons and infinity the last. The null test below also catches a picture that could not
    // be allocated.
    if (w >= 1 && h >= 1 && w * h <= ImageCodec::maxPixels)
        image = QImage(toInt32(w), toInt32(h), format);
    if (image.isNull())
        throw RuntimeError("No bitmap can be " + numberToText(width) + " x " +
                           numberToText(height));
    // Filling with a colour rather than a raw number lets Qt convert it to the picture's format,
    // premultiplied or not, and `fromRgba` keeps its alpha.
    image.fill(QColor::fromRgba(fill));
    return image;
}

QImage& BitmapEffects::setGrayScale(QImage& bitmapData, double RedPercent, double GreenPercent,
                                    double BluePercent) {
    // Each output channel is the same weighted grey times its own tint. The weights add up to 1,
    // so white stays white at full tint. A pixel of 200, 100, 50 has the grey 44.5 + 71.69 + 3.03
    // = 119.22, and a red tint of 0.5 makes its red about 60.
    const std::array tint{RedPercent, GreenPercent, BluePercent};
    constexpr std::array luminance{0.2225, 0.7169, 0.0606};
    Filters::ColorMatrix matrix{};
    for (size_t row = 0; row < tint.size(); ++row) {
        for (size_t column = 0; column < luminance.size(); ++column)
            matrix[row * 5 + column] = luminance[column] * tint[row];
    }
    // The matrix starts as zeros, so without this entry the alpha would be lost.
    matrix[3 * 5 + 3] = 1;
    Filters::applyColorMatrix(bitmapData, matrix);
    return bitmapData;
}

void BitmapEffects::blur(QImage& bitmapData, double blurLevel, int quality) {
    Filters::blur(bitmapData, blurLevel, blurLevel, quality);
}

QImage BitmapEffects::changeSize(const QImage& bitmapData, double newWidth, double newHeight,
                                 const ChangeSizeOptions& options) {
    // The scales below divide by the picture's sides, which are zero for a null picture.
    if (bitmapData.isNull())
        throw RuntimeError("There is no bitmap to resize");
    // A 200 x 100 picture asked to be 100 x 100 has the scales 0.5 and 1. Covering takes 1 and
    // fitting takes 0.5.
    double scaleX = newWidth / bitmapData.width();
    double scaleY = newHeight / bitmapData.height();
    if (options.keepRatio)
        scaleX = scaleY =
            options.keepAllImageInFrame ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);

    const QSizeF scaled(bitmapData.width() * scaleX, bitmapData.height() * scaleY);
    const QSizeF size = options.changePhotoDymention ? QSizeF(newWidth, newHeight) : scaled;
    if (!options.changePhotoDymention)
        Log::debug("Change image size to : " + numberToText(scaleX));

    QImage result = canvas(size.width(), size.height(), QImage::Format_ARGB32_Premultiplied,
                           options.backGroundColor);
    // Negative when the picture overhangs: in the covering example (100 - 200) / 2 = -50 cuts 50
    // pixels from the left and the right, while fitting gives 25 pixel bands above and below. It
    // is zero when the result takes the scaled size.
    const QSizeF margin = (size - scaled) / 2;
    draw(bitmapData, result, QTransform(scaleX, 0, 0, scaleY, margin.width(), margin.height()));
    return result;
}

QImage BitmapEffects::rotateBitmapData(const QImage& bitmapData, double rad) {
    // The remainder of an infinite angle is NaN, which would spoil the transform.
    if (!std::isfinite(rad))
        throw RuntimeError("A bitmap cannot be turned by " + numberToText(rad));
    // Qt knows the quarter turns exactly only within one full turn.
    const QTransform turn = QTransform().rotate(std::fmod(std::fmod(rad, 360) + 360, 360));
    // Quarter turns only move pixels, which is exact and much faster than sampling.
    if (std::fmod(rad, 90) == 0 && !bitmapData.isNull())
        return bitmapData.transformed(turn);

    // Turning about the origin moves parts of the picture to negative coordinates, so the box's
    // corner is shifted back to zero after the turn. A 100 x 100 picture turned by 45 degrees has
    // a box about 141.4 wide, starting near -70.7, and gives 141 x 141 pixels. A null picture also
    // comes here, and `canvas` raises for its empty box.
    const QRectF box = turn.mapRect(QRectF(bitmapData.rect()));
    const bool alpha = bitmapData.hasAlphaChannel();
    QImage result = canvas(box.width(), box.height(),
                           alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
                           alpha ? 0 : 0xFFFFFFFF);
    draw(bitmapData, result, turn * QTransform::fromTranslate(-box.left(), -box.top()));
    return result;
}

QByteArray BitmapEffects::createJPG(const QImage& bitmapData, double quality) {
    return ImageCodec::encodeJpeg(bitmapData, toInt32(quality));
}

QByteArray BitmapEffects::createPNG(const QImage& bitmapData) {
    return ImageCodec::encodePng(bitmapData);
}

// The picture passes through JPEG, which stores no alpha; `createPNG` is the way to keep it.
QString BitmapEffects::createBase64(const QImage& bitmapData, int quality) {
    return Base64::EncodeByte(createJPG(bitmapData, quality));
}

} // namespace tavelin
