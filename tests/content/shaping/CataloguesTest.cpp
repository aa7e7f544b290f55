/*
 * Runs the shaper over the translation lines that the system holds for each listed language and
 * compares every line with FriBidi, once for the order of its letters and once for their joined
 * forms. A language passes when both shares reach 99 percent, so a few lines may differ. Lines
 * that differ are printed with their code points, to show where the two part.
 */
#include "support/Catalogues.h"

#include "content/shaping/Unicode.h"
#include "support/FriBidiOrder.h"
#include "support/RuntimeTest.h"

#include <iostream>

namespace tavelin {
namespace {

using CataloguesTest = RuntimeTest;

/// The languages in Arabic script that Debian translates into.
const QString languages[] = {"fa", "ar", "ckb", "ur", "ps", "sd", "ug"};

// Counted afresh for each language; lines beyond it are not printed but still lower the shares.
constexpr int shownDifferences = 5;

// Goes by code points, so a character outside the basic plane prints as one number; beh prints as
// 0628.
std::string codes(const QString& text) {
    std::string result;
    for (const char32_t code : text.toUcs4())
        result += QString::number(code, 16).toUpper().rightJustified(4, u'0').toStdString() + ' ';
    return result;
}

// Where the system carries translations, the shaper writes their letters in FriBidi's order and in
// the forms that FriBidi joins them in, bar the forms that Persian usage writes otherwise.
TEST_F(CataloguesTest, ShapeTheSystemsTranslationsAsFriBidiDoes) {
    int measured = 0;
    for (const QString& language : languages) {
        const QStringList lines = systemTranslations(language);
        // This also keeps the shares below from dividing by zero.
        if (lines.isEmpty())
            continue;
        ++measured;
        Unicode shaper;
        qsizetype sameLetters = 0, sameForms = 0, shown = 0;
        for (const QString& line : lines) {
            const QString ours = shaper.toUnicode(line);
            const bool letters = lettersOf(ours) == orderedByFriBidi(line);
            const QString theirs = shapedLineByFriBidi(line);
            const bool forms = joinedFormsOf(ours) == joinedFormsOf(theirs);
            sameLetters += letters;
            sameForms += forms;
            // The count rises only for a line that differs, since && stops before it otherwise.
            if ((!letters || !forms) && shown++ < shownDifferences)
                std::cout << language.toStdString() << (letters ? "" : " letters")
                          << (forms ? "" : " forms") << "\t" << line.toStdString() << "\n ours\t"
                          << codes(ours) << "\n them\t" << codes(theirs) << "\n";
        }
        const double letterShare = 100.0 * double(sameLetters) / double(lines.size());
        const double formShare = 100.0 * double(sameForms) / double(lines.size());
        std::cout << language.toStdString() << ": " << lines.size() << " lines, letters "
                  << letterShare << "%, forms " << formShare << "%\n";
        EXPECT_GE(letterShare, 99) << language.toStdString();
        EXPECT_GE(formShare, 99) << language.toStdString();
    }
    if (measured == 0)
        GTEST_SKIP() << "No translations in Arabic script here";
}

} // namespace
} // namespace tavelin
