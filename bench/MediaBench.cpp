/*
 * Measures two waits that a user would notice: preparing a large photograph and stopping a long
 * recording. Each result is checked for its size, so a step that did nothing cannot pass as fast.
 */
#include "Figures.h"
#include "media/camera/DeviceImage.h"
#include "media/recorder/SoundRecorder.h"
#include "support/ExifJpeg.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <span>

namespace tavelin {

namespace {

using MediaBench = RuntimeTest;

/// Grain makes the file about as large as a camera's.
QImage grainyPicture() {
    // The seed is fixed, so every run gets the same grain. Multiplying by 0x010101 puts one value
    // from 0 to 23 into all three colour channels and leaves alpha alone. The span needs a 32-bit
    // format, whose rows have no padding.
    QImage picture = markedPicture(4000, 3000);
    QRandomGenerator random(1);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()), 4000 * 3000))
        pixel ^= random.bounded(24) * 0x010101;
    return picture;
}

TEST_F(MediaBench, PreparingAPhotograph) {
    // EXIF orientation 6 asks for a quarter turn, hence the upright 576 x 768 expected below from
    // a picture 4000 wide and 3000 high.
    const QByteArray photograph = jpegWithOrientation(grainyPicture(), 6);
    const double reference = bestOf(5, [&] {
        QBuffer jpeg;
        QImage::fromData(photograph)
            .scaled(768, 576, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(&jpeg, "jpeg", 70);
    });
    const double prepared = bestOf(5, [&] {
        DeviceImage::resizeLoadedImage({}, {.fileBytes = photograph});
        advance(0);
    });
    ASSERT_EQ(DeviceImage::imageBitmapData().size(), QSize(576, 768));
    reportRatio("prepare a 12-megapixel photograph", prepared, "Qt decode, scale, encode",
                reference, 1.5);
}

TEST_F(MediaBench, StoppingALongRecording) {
    double best = INFINITY;
    // Each stop needs a fresh recording, so the loop stands outside bestOf and only the stop is
    // timed.
    for (int run = 0; run < 3; ++run) {
        SoundRecorder::startRecording(0, true);
        advance(600'000);
        best = std::min(best, bestOf(1, &SoundRecorder::stopRecording));
        // 600 seconds at 88,200 bytes each make 52,920,000.
        ASSERT_EQ(SoundRecorder::MP3File().size(), 44 + 52'920'000);
    }
    reportLimit("stop a 10-minute recording", best, 150, "ms");
}

} // namespace

} // namespace tavelin
