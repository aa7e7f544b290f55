#pragma once

#include "content/shaping/Unicode.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <algorithm>

namespace tavelin {

struct SearchOptions {
    /// Off: stops at the first match.
    bool fineAll = true;
    /// Ignores marks between letters, and differences of spelling such as the two kafs.
    bool arabic = false;
    /// With `arabic`, also lets waw, alef, lam and yeh stand between letters.
    bool arabic2 = false;
};

/// The text toolbox. A null text counts as empty.
class StringFunctions {
public:
    // Scripts and order.

    /// True when the text holds a letter of the Arabic script anywhere. Dashes, quotation marks and
    /// Persian digits alone do not count.
    static bool isPersian(const QString& str);
    /// True when the text begins densely vocalised.
    static bool isArabic(const QString& str);
    /// -1, 0 or 1; Persian names compare by their first letter only. This is no consistent order
    /// and must never reach `std::sort`: use `sortFarsi`.
    static int compairFarsiString(const QString& str1, const QString& str2);
    /// Sorts a list by `compairFarsiString` of `nameOf(item)`, keeping equal items in their order.
    template <class List, class NameOf>
    static void sortFarsi(List& items, NameOf nameOf) {
        // Insertion by bisection stays inside the list whatever the comparison answers.
        for (auto next = items.begin(); next != items.end(); ++next) {
            const QString name = nameOf(*next);
            auto low = items.begin();
            for (auto high = next; low != high;) {
                const auto middle = low + (high - low) / 2;
                if (compairFarsiString(name, nameOf(*middle)) < 0)
                    high = middle;
                else
                    low = middle + 1;
            }
            std::rotate(low, next, next + 1);
        }
    }
    /// Each match as its start (x) and its end (y, exclusive).
    static QList<QPoint> search(const QString& str, const QString& searchedWord,
                                const SearchOptions& options = {});

    // Trimming.

    /// Cuts at the first space from about `len` on and adds "...", so the result can be longer than
    /// `len`. Line breaks first become `removeEntersWith`, unless that is empty.
    static QString shorten(QString str, quint32 len = 10, const QString& removeEntersWith = {});
    static QString clearSpacesAndTabs(const QString& str);
    static QString clearSpacesAndTabsAndArrows(const QString& str);
    static QString clearExtraSpaces(QString str);
    /// Null stays null.
    static QString trim(const QString& str);
    static QString removeSpacesFromTwoSides(const QString& str) { return trim(str); }
    /// "12-title" gives "title".
    static QString removeNumberFromBegining(const QString& str);
    /// Replaces what a file name cannot hold.
    static QString removeReservedChar(const QString& str,
                                      const QString& joinChar = QStringLiteral("_"));

    // Markup and escapes.

    static QString makeHTMLWithSize(const QString& pureHML, double defaultFontSize);
    static QString htmlCorrect(const QString& htm, const HtmlCorrectOptions& options = {});
    /// Makes links of telephone numbers, web addresses and e-mail addresses.
    static QString generateLinks(const QString& str, int linkColors = -1);
    static QString clearHTMLTags(const QString& ReferText);
    static QString removeHTML(const QString& ReferText) { return clearHTMLTags(ReferText); }
    /// Decodes the common named entities; a quotation mark comes out escaped for JSON.
    static QString htmlCharacterEncoder(QString str);
    /// Escapes the stray quotation marks inside the texts of hand-written JSON.
    static QString clearDoubleQuartmarksOnJSON(const QString& str);
    static QString jsonCorrector(QString oldJson);
    /// "u0627" gives alef.
    static QString utfToUnicode(const QString& utfString);

    // Tests and addresses.

    static bool isNullOrEmpty(const QString& str) { return str.isEmpty(); }
    static bool isNotEmptyString(const QString& txt) { return !clearSpacesAndTabs(txt).isEmpty(); }
    static bool isURL(const QString& str);
    static bool isEmail(const QString& email, bool canBeEmpty_p = false);
    /// Such as "35.7,51.4".
    static bool isLocation(const QString& str);
    static bool isPhoneNumber(const QString& str);
    static bool isMobileNumber(const QString& str);
    /// The Iranian national identity number, by its check digit.
    static bool IsValidNationalCode(const QString& nationalCode);
    static QString findMainDomain(const QString& url, bool removeHTTPPart = true);
    /// -1 when there is none.
    static int findPortOfURL(const QString& url);

    // Numbers.

    /// "MM:SS", or "HH:MM:SS" from one hour on.
    static QString timeInString(double seconds);
    static QString numToString(double num, int numberLenght = 2);
    /// Groups the integer part by three.
    static QString currancyPrint(const QString& inputcurencynumber);
    static QString currancyPrint(double inputcurencynumber);
    static QString fileSizeInString(double fileSizeInByte);
    static double returnLasNumberPartInInteger(const QString& str);
    /// The same text always gives the same 0xRRGGBB.
    static quint32 stringToColor(const QString& str);
    static QString randomString(int len);
};

} // namespace tavelin
