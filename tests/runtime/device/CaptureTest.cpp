/*
 * Feeds generated tones through the sample converter and drives the viewfinder window by its
 * buttons. The converter gets one second of sound in small pieces, and its joined output is
 * compared with the same tone computed directly at the new rate. The viewfinder reports
 * photographs through the callback given to it.
 */
#include "runtime/device/SampleConverter.h"
#include "runtime/device/Viewfinder.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

#include <numbers>

namespace tavelin {

namespace {

using Type = SampleLayout::Type;

double tone(double pitch, double seconds) {
    // Half amplitude keeps the scaled values in range: a full 1.0 times 2 to the 15th would be
    // 32768, one too many for qint16.
    return 0.5 * std::sin(2 * std::numbers::pi * pitch * seconds);
}

QByteArray secondOfTone(const SampleLayout& layout, double pitch) {
    QByteArray bytes;
    // The type of the argument sets how many bytes are appended, so the casts below decide the
    // sample width.
    const auto put = [&](auto sample) {
        bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    };
    for (int i = 0; i < layout.rate * layout.channels; ++i) {
        // Channels are interleaved and carry the same value within a frame.
        const int frame = i / layout.channels;
        const double value = tone(pitch, double(frame) / layout.rate);
        switch (layout.type) {
        // Silence sits at 128, and the extra half makes the truncating cast round to nearest.
        case Type::UInt8: put(uchar(128.5 + value * 0x1p7)); break;
        case Type::Int16: put(qint16(value * 0x1p15)); break;
        case Type::Int32: put(qint32(value * 0x1p31)); break;
        case Type::Float: put(float(value)); break;
        }
    }
    return bytes;
}

TEST(SampleConverter, KeepsWhatTheNewRateCanHoldAndDropsTheRest) {
    struct Case {
        SampleLayout input;
        int rate;
        double pitch;
    };
    const Case cases[] = {
        {{Type::Int16, 2, 48000}, 44100, 1000}, {{Type::UInt8, 1, 8000}, 44100, 1000},
        {{Type::Int32, 6, 44100}, 44100, 1000}, {{Type::Float, 1, 96000}, 5512, 1000},
        {{Type::Float, 1, 48000}, 8000, 6000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const QByteArray bytes = secondOfTone(each.input, each.pitch);
        SampleConverter converter(each.input, each.rate);
        std::vector<float> samples;
        // 333 is no multiple of the 4-byte stereo frame or the 24-byte six-channel one, so pieces
        // end inside a frame and the converter must carry the rest over.
        for (qsizetype at = 0; at < bytes.size(); at += 333) {
            const std::vector<float> piece = converter.convert(bytes.mid(at, 333));
            samples.insert(samples.end(), piece.begin(), piece.end());
        }

        ASSERT_NEAR(double(samples.size()), each.rate, each.rate * 0.003);
        // A rate holds pitches below its half. 6000 Hz does not fit into 8000 samples a second, so
        // silence is expected instead of a false 2000 Hz tone.
        const double kept = each.pitch < each.rate / 2.0 ? each.pitch : 0;
        double error = 0;
        // The first 100 samples are left out as run-in. After that even a delay of one sample
        // would show: at 1000 Hz and 44100 samples a second it makes an error of about 0.07.
        for (size_t i = 100; i < samples.size(); ++i)
            error = std::max(error, std::abs(samples[i] - tone(kept, double(i) / each.rate)));
        EXPECT_LT(error, 0.01);
    }
}

TEST(Viewfinder, TakesOnePhotographForADoubleTapAndCanBeLeft) {
    int photographs = 0;
    Viewfinder viewfinder([&] { ++photographs; });
    viewfinder.show();
    viewfinder.showFrame(markedPicture(64, 48));
    EXPECT_EQ(markedCorner(viewfinder.grab().toImage()), "top left");

    // Buttons are looked up by object name, so renaming them in the window breaks this test.
    viewfinder.findChild<QPushButton*>("shutter")->click();
    viewfinder.findChild<QPushButton*>("shutter")->click();
    EXPECT_EQ(photographs, 1);
    viewfinder.findChild<QPushButton*>("cancel")->click();
    EXPECT_FALSE(viewfinder.isVisible());
}

} // namespace

} // namespace tavelin
