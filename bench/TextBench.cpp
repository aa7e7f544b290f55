#include "Figures.h"
#include "content/shaping/UnicodeStatic.h"
#include "runtime/text/TextField.h"
#include "support/FriBidiOrder.h"
#include "support/RuntimeTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <fribidi.h>

#include <iostream>
#include <set>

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

    std::vector<QList<uint>> logical;
    for (const QString& line : lines)
        logical.push_back(line.toUcs4());
    std::vector<FriBidiChar> visual(lines.join("").size());
    const auto referenceRound = [&] {
        for (int round = 0; round < rounds; ++round) {
            for (const QList<uint>& line : logical) {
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
        ours = run == 0 ? oursNow : std::min(ours, oursNow);
        reference = run == 0 ? referenceNow : std::min(reference, referenceNow);
    }
    reportRatio("Shaping 40,000 lines", ours, "fribidi_log2vis", reference, 1);
}

/// The translations of a message catalogue, each cut into its lines.
QStringList linesOfCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto word = [&](qsizetype at, bool big) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            return 0;
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData() + at);
        return big ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    };
    const bool big = word(0, true) == 0x950412DE;
    if (!big && word(0, false) != 0x950412DE)
        return {};
    const quint32 count = word(8, big);
    const quint32 table = word(16, big);
    QStringList lines;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 length = word(table + 8 * i, big);
        const quint32 offset = word(table + 8 * i + 4, big);
        if (qsizetype(offset) + length > data.size())
            break;
        const QString text = QString::fromUtf8(data.mid(offset, length));
        for (const QString& line : text.split(QRegularExpression("[\\n\\x{0}]")))
            lines += line;
    }
    return lines;
}

/// Lines of Persian prose that people other than us wrote: the translations of the system.
QStringList persianTranslations() {
    std::set<QString> lines;
    const QDir folder("/usr/share/locale/fa/LC_MESSAGES");
    for (const QString& name : folder.entryList({"*.mo"}, QDir::Files)) {
        for (const QString& line : linesOfCatalogue(folder.filePath(name))) {
            const bool persian = std::ranges::any_of(line, [](QChar unit) {
                return unit.unicode() >= 0x0600 && unit.unicode() <= 0x06FF;
            });
            if (persian)
                lines.insert(line);
        }
    }
    return {lines.begin(), lines.end()};
}

TEST_F(TextBench, AgreementWithFriBidi) {
    const QStringList lines = persianTranslations();
    if (lines.isEmpty())
        GTEST_SKIP() << "No Persian message catalogues here";
    Unicode shaper;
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
