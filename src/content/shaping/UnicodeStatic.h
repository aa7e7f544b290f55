#pragma once

#include "content/shaping/Unicode.h"

namespace tavelin {

struct ConvertOptions {
    bool useCash = false;
    /// Writes ASCII digits as Persian digits.
    bool arabicNumber = false;
    /// Runs the line from left to right, as a number or a date reads.
    bool leftToRight = false;
};

struct HtmlTextOptions {
    bool useCash = true;
    /// Makes the field as high as its text, plus 10.
    bool autoSize = false;
    bool justify = true;
    /// Sets `maxLines` to the number of lines that the field can show.
    bool splitIfToLong = false;
    quint32 maxLines = unlimitedLines;
};

/// The application's one shaper, with its switches and its cache of finished texts.
class UnicodeStatic {
public:
    struct Settings {
        /// Shaping is off; follows the current language. A text that is shaped all the same (see
        /// `detectArabicScript`) then takes the direction of its first letter.
        bool deactiveConvertor = false;
        /// Each text decides by its own script, whatever `deactiveConvertor` says; on in a
        /// language that is not written in Arabic script.
        bool detectArabicScript = false;
    };
    static Settings& settings();

    /// One logical line, shaped; unchanged while shaping is off.
    static QString convert(const QString& str, const ConvertOptions& options = {});
    /// Lays HTML out in `target`. "[[" and "]]" stand for "<" and ">".
    static void htmlText(TextField& target, const QString& tx, const HtmlTextOptions& options = {});
    /// Several lines, neither justified nor cached.
    static void fastUnicodeOnLines(TextField& target, const QString& tx, bool autoSize = false);
    /// The same for a text that someone typed: nothing in it is markup. `leftToRight` runs its
    /// paragraphs from left to right, as a number or a date is written.
    static void typedTextOnLines(TextField& target, const QString& tx, bool leftToRight = false);

    /// Persian kaf and yeh, and alef maksura, as the Arabic kaf and yeh that the server stores.
    static QString KaafYe(QString str);
    /// Persian and Arabic-Indic digits to ASCII digits.
    static QString numberCorrection(const QString& str);
    /// ASCII digits to Persian digits.
    static QString arabicNumber(const QString& myText);
    static QString revertConvert(const QString& unicodeText);
    /// Arabic yeh, kaf and teh marbuta as their Persian counterparts.
    static QString clearArabicStyles(QString str);
    static bool isArabic(const QString& str);

    /// Where the cache keeps a text; different texts can share an id. Null stands for a plain line.
    static QString textID(const TextField* yourTextField, const QString& tex,
                          quint32 textMaxLine = 0);
    /// Forgets every cached text, without writing the store out.
    static void resetTemp();
    /// Empties the named store; by default that of the cache.
    static void clearMyTemp(const QString& cashID = {});
    /// Goes on with a new shaper and the cache in the store `cashID`.
    static void switchStore(const QString& cashID);
};

} // namespace tavelin
