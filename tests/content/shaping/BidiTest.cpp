/*
 * Runs the bidirectional algorithm on the conformance cases of Unicode that are installed on the
 * machine. casesAt() reads those of one paragraph level and marks the ones with explicit codes;
 * passes() takes a case through the steps of Bidi, from classes to levels to visual order, and
 * compares both results. Cases without explicit codes must all pass, while the others are only
 * counted and printed.
 */
#include "content/shaping/Bidi.h"

#include "support/RuntimeTest.h"

#include <QFile>

namespace tavelin {
namespace {

/// Unicode's own cases, as Debian installs them.
constexpr auto conformanceFile = "/usr/share/unicode/BidiCharacterTest.txt";

// The codes and levels run in parallel, one level for each character. The order holds indices into
// them, from left to right, without the removed characters.
struct Case {
    std::vector<char32_t> codes;
    quint8 paragraphLevel;
    /// Whether the paragraph takes the direction of its first strong letter.
    bool byText;
    /// -1 where the algorithm removes the character.
    std::vector<int> levels;
    std::vector<qsizetype> order;
    // The whole line of the file, printed when the case fails.
    QString source;
};

/// The cases of paragraphs at `paragraphLevel`, and whether each uses explicit embeddings or
/// isolates.
std::vector<std::pair<Case, bool>> casesAt(int paragraphLevel) {
    QFile file(conformanceFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << conformanceFile << " belongs to unicode-data";
    std::vector<std::pair<Case, bool>> cases;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(u';');
        // Blank lines fall out here too, as splitting them gives one field and not five.
        if (line.startsWith(u'#') || fields.size() != 5 || fields[2].toInt() != paragraphLevel)
            continue;
        Case item{
            .paragraphLevel = quint8(paragraphLevel), .byText = fields[1] == u"2", .source = line};
        bool explicitCodes = false;
        for (const QString& code : fields[0].split(u' ', Qt::SkipEmptyParts)) {
            item.codes.push_back(code.toUInt(nullptr, 16));
            const Bidi::Class type = Bidi::classOf(item.codes.back());
            // Relies on the enum keeping all embedding, override and isolate classes together
            // between LRE and PDI; a class placed among them would move cases out of the strict
            // group.
            explicitCodes = explicitCodes || (type >= Bidi::LRE && type <= Bidi::PDI);
        }
        for (const QString& level : fields[3].split(u' ', Qt::SkipEmptyParts))
            item.levels.push_back(level == u"x" ? -1 : level.toInt());
        // Empty parts are skipped, so a case whose characters are all removed gets an empty order.
        for (const QString& index : fields[4].split(u' ', Qt::SkipEmptyParts))
            item.order.push_back(index.toInt());
        cases.emplace_back(std::move(item), explicitCodes);
    }
    return cases;
}

bool passes(const Case& item) {
    std::vector<Bidi::Class> classes;
    for (const char32_t code : item.codes)
        classes.push_back(Bidi::classOf(code));
    // Where the text decides the direction, the level found must agree with the file's before it
    // is used below.
    if (item.byText && Bidi::firstStrongLevel(classes) != item.paragraphLevel)
        return false;
    std::vector<quint8> levels = Bidi::levels(classes, item.codes, item.paragraphLevel);
    // Has to come between the levels and the order: white space at the end of a line goes back to
    // the paragraph's level, and that changes where it stands. The whole paragraph counts as one
    // line.
    Bidi::resetLineEnd(classes, levels, item.paragraphLevel);
    std::vector<qsizetype> order;
    for (const qsizetype index : Bidi::visualOrder(levels)) {
        // visualOrder() also returns the removed characters, which the file leaves out of its
        // order.
        if (!Bidi::isRemoved(classes[size_t(index)]))
            order.push_back(index);
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        // Removed characters have no level to compare, hence the test for -1.
        if (item.levels[i] >= 0 && item.levels[i] != levels[i])
            return false;
    }
    return order == item.order;
}

// Right-to-left paragraphs are the application's own; left-to-right ones and those that take the
// direction of their first letter are Persian text in another language.
TEST(BidiTest, PassesUnicodesCasesOfParagraphsInEitherDirection) {
    for (const int paragraphLevel : {1, 0}) {
        int plain = 0, plainPassed = 0, all = 0, allPassed = 0;
        for (const auto& [item, explicitCodes] : casesAt(paragraphLevel)) {
            const bool passed = passes(item);
            ++all;
            allPassed += passed ? 1 : 0;
            if (explicitCodes)
                continue;
            ++plain;
            plainPassed += passed ? 1 : 0;
            EXPECT_TRUE(passed) << item.source.toStdString();
        }
        // Shows that the file was really read; with no cases the loop would pass without checking
        // anything.
        EXPECT_GT(plain, 10'000);
        std::cout << "At level " << paragraphLevel << " without explicit codes " << plainPassed
                  << " of " << plain << " pass, with them " << allPassed << " of " << all << "\n";
    }
}

} // namespace
} // namespace tavelin
