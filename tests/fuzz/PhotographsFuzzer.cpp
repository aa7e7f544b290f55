/*
 * Hands the input to three image paths, and checks that a photograph which PreparedPhoto::from
 * accepts has both bytes and a picture.
 */
#include "foundation/images/ImageJob.h"
#include "fuzz/Fuzzing.h"
#include "media/camera/PreparedPhoto.h"
#include "runtime/core/Errors.h"

namespace tavelin {

void fuzz(const QByteArray& input) {
    PreparedPhoto::orientationOf(input);
    ImageJob::toImage(ImageJob::run(ImageJob::payload(input, {.imageW = 40, .imageH = 30})));

    PreparedPhoto photo;
    // Refusing the input is fine.
    if (failureOf([&] { photo = PreparedPhoto::from(input, 32, 24); }).isEmpty())
        expect(!photo.bytes.isEmpty() && !photo.picture.isNull(), "a prepared photograph is whole");
}

} // namespace tavelin
