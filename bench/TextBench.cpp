#include "Figures.h"
#include "content/shaping/UnicodeStatic.h"
#include "runtime/text/TextField.h"
#include "support/RuntimeTest.h"

#include <fribidi.h>

namespace tavelin {
namespace {

using TextBench = RuntimeTest;

const QStringList lines = {
    "بازگشت", "به طور کلی وضعیت سلامت خود را چگونه ارزیابی می\u200Cکنید؟",
    "در 12 ماه گذشته (از 1405/10/05) چند بار به دندانپزشک مراجعه کرده\u200Cاید؟",
    "این طرح وضعیت سلامت خانوارهای شهری را با پرسشنامه Oral Health می\u200Cسنجد، لطفاً کامل "
    "بخوانید."};

TEST_F(TextBench, Shaping) {
    constexpr int rounds = 10'000;
    Unicode shaper;
    const double ours = bestOf(7, [&] {
        for (int round = 0; round < rounds; ++round) {
            for (const QString& line : lines)
                benchmark::DoNotOptimize(shaper.toUnicode(line));
        }
    });

    std::vector<QList<uint>> logical;
    for (const QString& line : lines)
        logical.push_back(line.toUcs4());
    std::vector<FriBidiChar> visual(lines.join("").size());
    const double reference = bestOf(7, [&] {
        for (int round = 0; round < rounds; ++round) {
            for (const QList<uint>& line : logical) {
                FriBidiParType direction = FRIBIDI_PAR_RTL;
                benchmark::DoNotOptimize(fribidi_log2vis(line.data(), int(line.size()), &direction,
                                                         visual.data(), nullptr, nullptr, nullptr));
            }
        }
    });
    reportRatio("Shaping 40,000 lines", ours, "fribidi_log2vis", reference, 1);
}

TEST_F(TextBench, Layout) {
    const auto field = make<TextField>();
    field->setDefaultTextFormat({.size = 28});
    field->setWidth(900);
    const auto timeFor = [&](int copies) {
        const QString paragraph = (lines.join(" <b>و</b> ") + ' ').repeated(copies);
        return bestOf(15, [&] {
            UnicodeStatic::htmlText(*field, paragraph, {.useCash = false, .autoSize = true});
        });
    };
    const double shorter = timeFor(20);
    const double longer = timeFor(320);
    EXPECT_GT(field->numLines(), 320);
    reportRatio("Laying out a paragraph 16 times as long", longer, "16 x the short one",
                16 * shorter, 1.5);
}

} // namespace
} // namespace tavelin
