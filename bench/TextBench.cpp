/*
 * Compares the project's text handling with FriBidi and with itself: the speed and the resulting
 * order of its shaping, the cost of looking for Persian letters, and how layout time grows with
 * length. One shaper object serves all rounds of a test. Shaping speed uses a few fixed lines,
 * while the agreement test takes the message catalogues installed on the system. Layout joins the
 * fixed lines into paragraphs of two lengths.
 */
#include "Figures.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "runtime/text/TextField.h"
#include "support/Catalogues.h"
#include "support/FriBidiOrder.h"
#include "support/RuntimeTest.h"

#include <fribidi.h>

#include <iostream>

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
    const auto ourRound = [&] {
        for (int round = 0; round < rounds; ++round) {
            for (const QString& line : lines)
                benchmark::DoNotOptimize(shaper.toUnicode(line));
        }
    };

    // Converted to UCS-4 in advance, so the reference time holds only FriBidi's own work.
    std::vector<QList<uint>> logical;
    for (const QString& line : lines)
        logical.push_back(line.toUcs4());
    // Room for all four lines together, hence enough for any one of them. Every call overwrites
    // it.
    std::vector<FriBidiChar> visual(lines.join("").size());
    const auto referenceRound = [&] {
        for (int round = 0; round < rounds; ++round) {
            for (const QList<uint>& line : logical) {
                // Set anew for each line, because fribidi_log2vis writes the direction it settled
                // on back into it.
                FriBidiParType direction = FRIBIDI_PAR_RTL;
                benchmark::DoNotOptimize(fribidi_log2vis(line.data(), int(line.size()), &direction,
                                                         visual.data(), nullptr, nullptr, nullptr));
            }
        }
    };
    // Taken in turns, so that other work on the machine weighs on both alike.
    double ours = 0;
    double reference = 0;
    for (int run = 0; run < 9; ++run) {
        const double oursNow = bestOf(1, ourRound);
        const double referenceNow = bestOf(1, referenceRound);
        // The first run replaces the starting 0, which std::min would otherwise keep for good. The
        // two minima may come from different runs.
        ours = run == 0 ? oursNow : std::min(ours, oursNow);
        reference = run == 0 ? referenceNow : std::min(reference, referenceNow);
    }
    reportRatio("Shaping 40,000 lines", ours, "fribidi_log2vis", reference, 1);
}

// The whole of a text is looked at for a Persian letter; a text without one is the longest look.
TEST_F(TextBench, FindingPersian) {
    constexpr int rounds = 10'000;
    const QString english = "Please describe in your own words how often the members of your "
                            "household visited a dentist or a clinic during the last twelve "
                            "months, and for which kind of treatment or check-up, if any.";
    Unicode shaper;
    const double looking = bestOf(9, [&] {
        for (int round = 0; round < rounds; ++round)
            benchmark::DoNotOptimize(StringFunctions::isPersian(english));
    });
    // Shaping the same text serves as the yardstick: the look may cost a tenth of it at most.
    const double shaping = bestOf(9, [&] {
        for (int round = 0; round < rounds; ++round)
            benchmark::DoNotOptimize(shaper.toUnicode(english));
    });
    reportRatio("Looking through 10,000 English texts for Persian", looking, "shaping them",
                shaping, 0.1);
}

TEST_F(TextBench, AgreementWithFriBidi) {
    const QStringList lines = systemTranslations("fa");
    // Skipping also keeps the percentage below from dividing by zero lines.
    if (lines.isEmpty())
        GTEST_SKIP() << "No Persian message catalogues here";
    Unicode shaper;
    // A line that differs is printed in both orders and lowers the share, but does not fail the
    // test. With 5,000 lines, up to 50 may differ before the figure falls under 99 %.
    qsizetype agreeing = 0;
    for (const QString& line : lines) {
        const QString ours = lettersOf(shaper.toUnicode(line));
        const QString theirs = orderedByFriBidi(line);
        if (ours == theirs)
            ++agreeing;
        else
            std::cout << "differs\t" << line.toStdString() << "\n ours\t" << ours.toStdString()
                      << "\n them\t" << theirs.toStdString() << "\n";
    }
    reportAtLeast(
        QStringLiteral("Lines of %1 Persian translations in FriBidi's order").arg(lines.size()),
        100.0 * double(agreeing) / double(lines.size()), 99, "%");
}

TEST_F(TextBench, Layout) {
    const auto field = make<TextField>();
    field->setDefaultTextFormat({.size = 28});
    field->setWidth(900);
    const auto timeFor = [&](int copies) {
        // Each copy holds the four lines joined by a bold word, so 20 copies make 80 lines and 320
        // make 1,280. The text is built before the clock starts.
        const QString paragraph = (lines.join(" <b>و</b> ") + ' ').repeated(copies);
        return bestOf(15, [&] {
            UnicodeStatic::htmlText(*field, paragraph, {.useCash = false, .autoSize = true});
        });
    };
    const double shorter = timeFor(20);
    const double longer = timeFor(320);
    // Makes sure that the long paragraph was really broken into lines, more than one for each
    // copy.
    EXPECT_GT(field->numLines(), 320);
    // Time that grows in step with the length gives a ratio of 1. Quadratic growth would take 256
    // times as long and give 256 / 16 = 16, far over the limit.
    reportRatio("Laying out a paragraph 16 times as long", longer, "16 x the short one",
                16 * shorter, 1.5);
}

} // namespace
} // namespace tavelin
