/*
 * Checks which picture formats are decoded and how damaged input is refused. Pictures are encoded
 * or taken from the small constant below, then cut or altered byte by byte. failureOf() turns the
 * outcome into text, so a test can tell success from an error and check its wording.
 */
#include "runtime/display/ImageCodec.h"

#include "runtime/core/Errors.h"
#include "support/Pictures.h"
#include "support/Printers.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace tavelin {

namespace {

// One red pixel, after a graphic control block.
const QByteArray gif =
    QByteArray::fromHex("474946383961 0100 0100 800000 ff0000 000000 21f9040000000000"
                        "2c 0000 0000 0100 0100 00 02 024401 00 3b");

// An empty result means the picture was decoded; other kinds of exception pass through.
QString failureOf(const QByteArray& bytes) {
    try {
        ImageCodec::decode(bytes);
    } catch (const RuntimeError& error) {
        return error.text();
    }
    return {};
}

TEST(ImageCodec, DecodesTheThreeFormatsAndNoOther) {
    const QImage picture = markedPicture(40, 20);
    EXPECT_EQ(ImageCodec::decode(ImageCodec::encodePng(picture)), picture);
    // JPEG loses detail, so the marked corner is compared instead of the pixels. Bytes after the
    // picture do no harm.
    EXPECT_EQ(markedCorner(ImageCodec::decode(ImageCodec::encodeJpeg(picture, 70) + "trailer")),
              "top left");
    EXPECT_EQ(ImageCodec::decode(gif).pixel(0, 0), 0xFFFF0000);

    QBuffer bmp;
    ASSERT_TRUE(picture.save(&bmp, "bmp"));
    for (const QByteArray& bytes :
         {bmp.data(), QByteArray("<svg width='1' height='1'/>"), QByteArray()})
        EXPECT_THROW(ImageCodec::decode(bytes), RuntimeError);
}

TEST(ImageCodec, RefusesAPictureCutAtAnyPoint) {
    QByteArray jpeg = ImageCodec::encodeJpeg(markedPicture(40, 20), 70);
    // The inserted segment contains an end marker, so finding one does not prove that the picture
    // is complete.
    jpeg.insert(2, QByteArray::fromHex("ffe1 0006 ffd8 ffd9")); // as a thumbnail would be
    const QByteArray png = ImageCodec::encodePng(markedPicture(4, 4));
    ASSERT_EQ(failureOf(jpeg), QString());
    // The parts that a decoder can do without are taken off first. For PNG, the 8 bytes before
    // "IEND" are the length of that chunk and the checksum of the one before.
    for (const QByteArray& whole : {jpeg, gif.chopped(1), png.left(png.indexOf("IEND") - 8)}) {
        for (qsizetype size = 0; size < whole.size(); size += whole.startsWith("\x89PNG") ? 20 : 1)
            EXPECT_NE(failureOf(whole.left(size)), QString()) << size << " of " << whole.size();
    }
}

TEST(ImageCodec, RefusesAnEnormousPictureBeforeAllocatingIt) {
    QByteArray jpeg = ImageCodec::encodeJpeg(markedPicture(8, 8), 70);
    // The height and width follow five bytes after the start of the frame marker. 0x7530 is 30000,
    // and GIF stores the same number low byte first.
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\x75\x30\x75\x30");
    EXPECT_EQ(failureOf(jpeg), "The picture is too large: 30000 x 30000");
    EXPECT_NE(failureOf(QByteArray(gif).replace(6, 4, "\x30\x75\x30\x75")), QString());
}

} // namespace

} // namespace tavelin
