/*
 * Checks resizing, turning, greying, blurring and JPEG encoding by comparing sizes and single
 * pixels with values worked out by hand. The marked test pictures have a red top left part and
 * blue elsewhere at the sampled points, so position and direction can be read from the result.
 * Each effect runs on its own picture, with no state shared between the tests.
 */
#include "foundation/images/BitmapEffects.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/ImageCodec.h"
#include "support/Pictures.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace tavelin {

namespace {

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;
constexpr ChangeSizeOptions fitWithoutCanvas{.keepAllImageInFrame = true,
                                             .changePhotoDymention = false};

TEST(BitmapEffects, FitsCoversAndStretches) {
    const QImage source = markedPicture(200, 100);
    // 200x100 is halved to 100x50 and centred, so it covers rows 25 to 74 and the rows outside
    // stay transparent.
    const QImage fitted =
        BitmapEffects::changeSize(source, 100, 100, {.keepAllImageInFrame = true});
    EXPECT_EQ(fitted.size(), QSize(100, 100));
    EXPECT_THAT((std::array{fitted.pixel(5, 24), fitted.pixel(5, 25), fitted.pixel(5, 74),
                            fitted.pixel(5, 75)}),
                testing::ElementsAre(0, red, blue, 0));
    // Covering needs no scaling here: the height already fits, and 50 columns are cut from each
    // side.
    EXPECT_EQ(BitmapEffects::changeSize(source, 100, 100).convertToFormat(source.format()),
              source.copy(50, 0, 100, 100));
    const QImage squeezed = BitmapEffects::changeSize(source, 100, 100, {.keepRatio = false});
    EXPECT_THAT((std::array{squeezed.pixel(0, 0), squeezed.pixel(48, 48), squeezed.pixel(51, 48),
                            squeezed.pixel(99, 99)}),
                testing::ElementsAre(red, red, blue, blue));
    // The height decides: 768 / 400 = 1.92, and 300 * 1.92 = 576.
    EXPECT_EQ(
        BitmapEffects::changeSize(markedPicture(300, 400), 1024, 768, fitWithoutCanvas).size(),
        QSize(576, 768));
    // In floating point 49 * (1.0 / 49) comes out just below 1, so plain truncation would give an
    // empty picture.
    EXPECT_EQ(BitmapEffects::changeSize(markedPicture(49, 49), 1, 1, fitWithoutCanvas).size(),
              QSize(1, 1));
}

TEST(BitmapEffects, ASizeThatGivesNoBitmapRaises) {
    // Less than one pixel, negative, not a number, too large and infinite all have to raise
    // instead of giving a null image.
    for (const double width : {0.9, -5.0, NaN, 1e12, double(INFINITY)})
        EXPECT_THROW(BitmapEffects::changeSize(markedPicture(4, 4), width, 10), RuntimeError)
            << width;
    EXPECT_THROW(BitmapEffects::changeSize({}, 10, 10), RuntimeError);
    EXPECT_THROW(BitmapEffects::rotateBitmapData({}), RuntimeError);
}

TEST(BitmapEffects, TurnsClockwiseIntoTheBoundingBox) {
    const QImage source = markedPicture(200, 100);
    for (const auto& [angle, corner] : {std::pair{0, "top left"},
                                        {90, "top right"},
                                        {-90, "bottom left"},
                                        {180, "bottom right"},
                                        {-180, "bottom right"},
                                        {450, "top right"},
                                        {-450, "bottom left"},
                                        {720, "top left"}}) {
        const QImage turned = BitmapEffects::rotateBitmapData(source, angle);
        EXPECT_EQ(markedCorner(turned), corner);
        // Full turns do not count: 450 acts like 90. Odd multiples of 90 leave a remainder of 90
        // or -90 and swap width and height.
        EXPECT_EQ(turned.size(), angle % 180 ? QSize(100, 200) : QSize(200, 100));
    }
    const QImage slanted = BitmapEffects::rotateBitmapData(source, 30);
    // The width is 200 cos 30° + 100 sin 30° = 223.2 and the height 100 + 86.6 = 186.6, both
    // rounded down.
    EXPECT_EQ(slanted.size(), QSize(223, 186));
    EXPECT_EQ(slanted.pixel(0, 0), 0xFFFFFFFF);
    // With an alpha channel the uncovered corners are transparent instead of white.
    EXPECT_EQ(BitmapEffects::rotateBitmapData(source.convertToFormat(QImage::Format_ARGB32), 30)
                  .pixel(0, 0),
              0U);
}

TEST(BitmapEffects, GreyFollowsLuminanceAndKeepsAlpha) {
    const auto grey = [](QRgb colour, double redPercent = 1) {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(colour);
        return BitmapEffects::setGrayScale(image, redPercent).pixelColor(0, 0).rgba();
    };
    // 0x39 is 57, about 22% of 255, where a plain average of the channels would give 85.
    EXPECT_EQ(grey(red), 0xFF393939);
    EXPECT_EQ(grey(0x80FFFFFF), 0x80FFFFFF);
    // The factor applies to red alone: 200 * 0.5 = 100, or 0x64. With 9 the result is 1800, which
    // is capped at 255.
    EXPECT_EQ(grey(0xFFC8C8C8, 0.5), 0xFF64C8C8);
    EXPECT_EQ(grey(0xFFC8C8C8, 9), 0xFFFFC8C8);
}

TEST(BitmapEffects, BlurSpreadsEvenlyAndKeepsPlainAreas) {
    QImage dot(9, 9, QImage::Format_RGB32);
    dot.fill(Qt::black);
    QImage spread = dot;
    dot.setPixel(4, 4, qRgb(250, 0, 0));
    // The single value of 250 is shared by 5x5 pixels, 10 for each, so nothing is lost or added.
    QPainter(&spread).fillRect(2, 2, 5, 5, QColor(10, 0, 0));
    BitmapEffects::blur(dot, 4);
    EXPECT_EQ(dot, spread);

    QImage plain(3, 2, QImage::Format_RGB32);
    plain.fill(0xFFFF8001);
    QImage blurred = plain;
    // The blur reaches far beyond the 3x2 picture. Its edges must not darken, and the channel
    // value of 1 must not be rounded away.
    BitmapEffects::blur(blurred, 1e9, 3);
    EXPECT_EQ(blurred, plain);
}

TEST(BitmapEffects, Base64HoldsTheJpegOnOneLine) {
    const QImage source = markedPicture(64, 64);
    EXPECT_EQ(BitmapEffects::createBase64(source, 70),
              QString(BitmapEffects::createJPG(source, 70).toBase64()));
    EXPECT_LT(BitmapEffects::createJPG(source, 10).size(), BitmapEffects::createJPG(source).size());
}

} // namespace

} // namespace tavelin
