/*
 * Decodes a photograph, finds out from its Exif data how far it has to be turned, and fits, turns
 * and encodes it again only where that is needed. The orientation is read from the source bytes,
 * not from the decoded picture.
 */
#include "media/camera/PreparedPhoto.h"

#include "foundation/images/BitmapEffects.h"
#include "runtime/display/ImageCodec.h"

#include <libexif/exif-data.h>

#include <cmath>
#include <memory>

namespace tavelin {

namespace {

constexpr int jpegQuality = 70;

/// Clockwise. The mirrored orientations are left as they are.
int turnFor(quint32 orientation) {
    switch (orientation) {
    case 3: return 180;
    case 6: return 90;
    case 8: return -90;
    default: return 0;
    }
}

} // namespace

// For a box of 1024 by 768 and orientation 6, the sides are swapped and the picture is fitted into
// 768 by 1024; after the quarter turn it lies within 1024 by 768.
PreparedPhoto PreparedPhoto::from(const QByteArray& source, double boxWidth, double boxHeight) {
    QImage picture = ImageCodec::decode(source);
    const int turn = turnFor(orientationOf(source));
    // Both sides are tested for NaN because one valid side could otherwise start a fit: with NaN
    // by 768, a height of 1000 would pass the size test.
    const bool fit = !std::isnan(boxWidth) && !std::isnan(boxHeight) &&
                     (picture.width() > boxWidth || picture.height() > boxHeight);
    if (!fit && turn == 0)
        return {source, picture};

    if (fit) {
        // Fitting into the turned box first gives the same picture and turns far fewer pixels.
        if (turn % 180 != 0)
            std::swap(boxWidth, boxHeight);
        picture =
            BitmapEffects::changeSize(picture, boxWidth, boxHeight,
                                      {.keepAllImageInFrame = true, .changePhotoDymention = false});
    }
    picture = BitmapEffects::rotateBitmapData(picture, turn);
    return {BitmapEffects::createJPG(picture, jpegQuality), picture};
}

quint32 PreparedPhoto::orientationOf(const QByteArray& source) {
    const std::unique_ptr<ExifData, void (*)(ExifData*)> exif(exif_data_new(), &exif_data_unref);
    // JPEG data begins with these two bytes; any other format counts as having no Exif block and
    // is not turned.
    if (!exif || !source.startsWith("\xFF\xD8"))
        return noExif;
    // Otherwise libexif invents the tags that the standard demands, even without a block.
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif.get(), reinterpret_cast<const uchar*>(source.constData()),
                        uint(source.size()));

    // If no directory holds an entry, nothing was read from the data.
    if (std::none_of(std::begin(exif->ifd), std::end(exif->ifd),
                     [](const ExifContent* ifd) { return ifd->count > 0; }))
        return noExif;
    const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || !entry->data)
        return 0;
    const ExifByteOrder order = exif_data_get_byte_order(exif.get());
    // The size is checked before four or two bytes are read. The byte order matters: the bytes 00
    // 06 are 6 in big-endian order but 1536 in little-endian.
    if (entry->format == EXIF_FORMAT_LONG && entry->size >= 4)
        return exif_get_long(entry->data, order);
    return entry->format == EXIF_FORMAT_SHORT && entry->size >= 2
               ? exif_get_short(entry->data, order)
               : 0;
}

} // namespace tavelin
