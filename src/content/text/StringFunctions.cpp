/*
 * Compares, searches and trims texts, with care for the several ways in which Persian and Arabic
 * letters are written. The tolerant search turns a word into a regular expression, letter by
 * letter, and lets marks stand between the letters. Comparison unifies the spelling first and then
 * looks up first letters in `alphabet`. The functions that drop or replace single characters share
 * `replaceEach`.
 */
#include "content/text/StringFunctions.h"

#include "content/shaping/UnicodeStatic.h"
#include "runtime/core/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace tavelin {

namespace {

/// For use inside the brackets of a pattern.
constexpr QStringView arabicMarks =
    u"\u064B-\u065E\u0670\u0610-\u0615\u06D6-\u06DC\u06E2\u06E3\u200C\u0640?";

/// Kaf and the last yeh are the Arabic ones, since texts are compared after `KaafYe`.
constexpr QStringView alphabet = u"ابپتثجچحخدذرزژسشصضطظعغفق\u0643گلمنوه\u06CC\u064A";

/// A pattern for `character` and for what may be written in its place.
QString anySpellingOf(QChar character) {
    // Each group is the inside of a bracket pattern, and a letter found in one matches the whole
    // group.
    constexpr QStringView groups[] = {u"\u0624\u0648", u"\u064A\u06CC\u0649\u0626",
                                      u"\u0627\u0625\u0623\u0622?", u"\u06A9\u0643"};
    for (const QStringView group : groups) {
        if (group.contains(character))
            return QStringLiteral("[%1]").arg(group);
    }
    // For a digit that the correction turns into 5, the pattern accepts 5, U+0665 and U+06F5.
    const QChar ascii = Unicode::numCorrection(character).front();
    if (ascii != character) {
        const int value = ascii.digitValue();
        return QStringLiteral("[%1%2%3]").arg(ascii, QChar(0x0660 + value), QChar(0x06F0 + value));
    }
    return QRegularExpression::escape(QString(character));
}

// Works by code points, not by `QChar`, so that the pattern for marks never lands between the two
// halves of a surrogate pair. Such characters go in as they are, the others through
// `anySpellingOf`.
QRegularExpression tolerantPattern(const QString& word, bool withExtraLetters) {
    const QString between = QStringLiteral("[%1%2]*").arg(
        QStringView(withExtraLetters ? u"\u0648\u0627\u0644\u064A" : u""), arabicMarks);
    QStringList parts;
    for (const char32_t code : word.toUcs4())
        parts += QChar::requiresSurrogates(code) ? QString::fromUcs4(&code, 1)
                                                 : anySpellingOf(QChar(code));
    return QRegularExpression(parts.join(between));
}

QString replaceEach(const QString& text, QStringView unwanted, const QString& replacement = {}) {
    // Starts as an empty text that is not null, so null input comes back empty.
    QString result(QLatin1String(""));
    for (const QChar character : text) {
        if (unwanted.contains(character))
            result += replacement;
        else
            result += character;
    }
    return result;
}

int sign(qsizetype value) {
    return int(value > 0) - int(value < 0);
}

} // namespace

bool StringFunctions::isPersian(const QString& str) {
    return std::any_of(str.begin(), str.end(), [](QChar character) {
        // Below the Arabic block nothing is Arabic script: most texts are passed over at once.
        return character.unicode() >= 0x0600 && character.script() == QChar::Script_Arabic &&
               character.isLetter();
    });
}

bool StringFunctions::isArabic(const QString& str) {
    static const QRegularExpression mark(QStringLiteral("[%1]").arg(arabicMarks));
    // With 50 or more characters the first 49 are searched and 13 marks are needed, as 13 * 4 is
    // above 50 and 12 * 4 is not. An empty text gives 0 > 0, which is false.
    const qsizetype examined = std::min<qsizetype>(50, str.size());
    return str.left(examined - 1).count(mark) * 4 > examined;
}

int StringFunctions::compairFarsiString(const QString& str1, const QString& str2) {
    // An empty text comes before any other, and two empty ones are equal. This also keeps
    // `front()` from being called on empty input.
    if (str1.isEmpty() || str2.isEmpty())
        return sign(str1.size() - str2.size());
    const QString first = UnicodeStatic::KaafYe(str1.toLower());
    const QString second = UnicodeStatic::KaafYe(str2.toLower());
    const qsizetype firstPlace = alphabet.indexOf(first.front());
    const qsizetype secondPlace = alphabet.indexOf(second.front());
    // If either first letter is outside the alphabet, the whole texts are compared by code.
    // Otherwise the places decide: peh at 2 precedes teh at 3, although its code is the higher
    // one.
    if (firstPlace < 0 || secondPlace < 0)
        return sign(first.compare(second));
    return sign(firstPlace - secondPlace);
}

QList<QPoint> StringFunctions::search(const QString& str, const QString& searchedWord,
                                      const SearchOptions& options) {
    QList<QPoint> matches;
    if (searchedWord.isEmpty() || searchedWord == u" ")
        return matches;
    const auto wantsMore = [&] { return options.fineAll || matches.isEmpty(); };
    if (options.arabic) {
        // Matches found here do not overlap, unlike those of the plain search below. `arabic2` has
        // no effect unless `arabic` is set.
        auto found = tolerantPattern(searchedWord, options.arabic2).globalMatch(str);
        while (found.hasNext() && wantsMore()) {
            const QRegularExpressionMatch match = found.next();
            matches += QPoint(int(match.capturedStart()), int(match.capturedEnd()));
        }
        return matches;
    }
    // Goes on one character after the last start, so "aa" in "aaa" is found at 0 to 2 and at 1 to
    // 3.
    for (qsizetype at = str.indexOf(searchedWord); at >= 0 && wantsMore();
         at = str.indexOf(searchedWord, at + 1))
        matches += QPoint(int(at), int(at + searchedWord.size()));
    return matches;
}

QString StringFunctions::shorten(QString str, quint32 len, const QString& removeEntersWith) {
    if (str.isNull())
        return QLatin1String("");
    if (!removeEntersWith.isEmpty())
        str = Unicode::entersCorrection(str).replace(u'\n', removeEntersWith);
    if (str.size() <= qint64(len))
        return str;

    // Signed arithmetic keeps a `len` below 3 from wrapping round; the cut is then 0. With `len`
    // 10 the search for a space starts at 7: "hello wonderful world" is cut at 15, while
    // "abcdefghijkl", which has no space, gives "abcdefg...". A cut inside a surrogate pair moves
    // back by one.
    qsizetype cut = std::max<qsizetype>(0, qsizetype(len) - 3);
    if (const qsizetype space = str.indexOf(u' ', cut); space >= 0)
        cut = space;
    else if (cut > 0 && str.at(cut).isLowSurrogate())
        --cut;
    return str.left(cut) + QLatin1String("...");
}

QString StringFunctions::clearSpacesAndTabs(const QString& str) {
    return replaceEach(str, u"\n\r\t ");
}

QString StringFunctions::clearSpacesAndTabsAndArrows(const QString& str) {
    return replaceEach(str, u"\n\r\t <>");
}

QString StringFunctions::clearExtraSpaces(QString str) {
    // UCP lets `\s` match Unicode spaces too. A single tab or line break inside the text stays,
    // since a run needs two.
    static const QRegularExpression run(QStringLiteral(R"((*UCP)\s{2,})"));
    return str.replace(run, QStringLiteral(" ")).trimmed();
}

QString StringFunctions::trim(const QString& str) {
    return str.trimmed();
}

QString StringFunctions::removeNumberFromBegining(const QString& str) {
    const qsizetype dash = str.indexOf(u'-');
    const auto readsAsNumber = [](QChar character) {
        return !std::isnan(toNumber(QString(character)));
    };
    // With the dash in first place there is nothing to test, so "-title" gives "title".
    if (dash < 0 || !std::all_of(str.begin(), str.begin() + dash, readsAsNumber))
        return str;
    return str.mid(dash + 1);
}

// Each reserved character is replaced by itself, so two in a row give `joinChar` twice.
QString StringFunctions::removeReservedChar(const QString& str, const QString& joinChar) {
    return replaceEach(str, u"?\"|:*<>/", joinChar);
}

} // namespace tavelin
