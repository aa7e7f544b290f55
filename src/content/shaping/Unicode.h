#pragma once

#include "content/shaping/LetterTable.h"
#include "content/shaping/ShapedParagraph.h"

#include <QString>

#include <limits>
#include <span>
#include <vector>

namespace tavelin {

class TextField;

inline constexpr quint32 unlimitedLines = std::numeric_limits<quint32>::max();

struct HtmlCorrectOptions {
    /// -1 leaves links in the colour of their text.
    int linkColor = -1;
    bool replacePwithEnter = false;
    int fontSizeIs = 20;
};

struct UnicodeSetOptions {
    bool justifyFlag = false;
    bool autoSize_F = true;
    /// Shows the resulting markup itself, for debugging.
    bool shoHTML_f = false;
    /// These three have no effect.
    QString myID, ezafe, ezafe2;
};

/// The shaper: turns logical Persian, Arabic or Kurdish text into the presentation forms, in visual
/// order, that a text field draws from left to right. The order is that of the bidirectional
/// algorithm of Unicode for a right-to-left paragraph. Shaping cannot fail. The application's one
/// instance is behind UnicodeStatic.
class Unicode {
public:
    /// The order follows the character types of Unicode. Of the sets, `forceToEnglish` makes its
    /// characters left-to-right letters, and `estesna` and `adad` only decide whether a digit is
    /// alone between letters (see the constructor). An instance remembers what it has found for
    /// each character, so the sets must be set before any text is shaped.
    struct Settings {
        /// Neutral characters that count as right-to-left beside a lone digit.
        QString estesna = QStringLiteral("-[]»«)(\"/\\:");
        /// Characters that count as left-to-right beside a lone digit.
        QString adad = QStringLiteral("٠١٢٣٤٥٦٧٨٩۰۱۲۳۴۵۶۷۸۹\uFFFD\u066A1234567890");
        /// Characters that the order treats as left-to-right letters.
        QString forceToEnglish;
        /// Gives every shaped line Persian digits.
        bool convertToArabicNumber = false;
        /// The former look-ahead mode. Kept for those that set it; the order no longer depends on
        /// it, nor on `floatingChars` and `notSureChars`.
        bool smartTextAlign = false;
        QString floatingChars = QStringLiteral("-/\\+=.():");
        QString notSureChars = QStringLiteral("0123456789");
    };
    static Settings& settings();

    /// These break a join and are dropped from the output; the third is also a right-to-left mark.
    static constexpr char16_t halfSpace1 = 0x200C;
    static constexpr char16_t halfSpace2 = 0x00AC;
    static constexpr char16_t halfSpace3 = 0x200F;

    /// With `numCorrection`, a lone Persian digit between letters is written as an ASCII digit.
    explicit Unicode(bool numCorrection = true);

    /// Which way paragraphs run. In a left-to-right paragraph only the right-to-left runs are
    /// reversed: its Latin words, and the sign and separators of a number, keep their places.
    enum class Direction : quint8 {
        RightToLeft,
        /// Each paragraph takes the direction of its first letter that has one, and runs from left
        /// to right without.
        ByText,
        LeftToRight
    };
    /// Paragraphs run from right to left unless this is set.
    void setDirectionByText(bool byText) {
        direction_ = byText ? Direction::ByText : Direction::RightToLeft;
    }
    void setDirection(Direction direction) { direction_ = direction; }

    /// One line, shaped. `style` is a set of sides (LetterTable::Joining) on which the line joins
    /// letters outside it.
    QString toUnicode(const QString& ch, int style = 0);
    /// One paragraph in presentation forms, still in logical order. Letters do not join across
    /// `breaks`, the sorted positions at which a new piece of the text begins.
    ShapedParagraph shapeParagraph(QStringView text, std::span<const qsizetype> breaks = {},
                                   int style = 0);
    /// Shaped lines back to letters in logical order. Ligatures stay, and Latin runs are reversed.
    QString revertConvert(const QString& str) const;

    /// Composes alef with madda, and replaces the Persian yeh by the Arabic one.
    static QString farsiCorrection(QString str);
    /// Persian and Arabic-Indic digits to ASCII digits.
    static QString numCorrection(QString str);
    /// ASCII digits to Persian digits.
    static QString NumberChange(QString str);

    /// The server's HTML as the subset that text fields render.
    static QString htmlCorrect(const QString& htm, const HtmlCorrectOptions& options = {});
    /// One paragraph of HTML, shaped with its elements intact. A closing tag that closes nothing is
    /// dropped.
    QString HTMLUnicode(const QString& tex);
    /// The HTML without the closing tags that close nothing.
    static QString withoutStrayClosings(const QString& html);
    /// Every line break as a line feed; a pair of them counts as one.
    static QString entersCorrection(QString str);

    /// Shapes HTML into `field`, broken into lines that fit its width, and switches its word wrap
    /// off. A text that needs more than `maxLines` is cut short with "...".
    void HTMLfastUnicodeOnLines(TextField& field, const QString& text, bool justify = true,
                                quint32 maxLines = unlimitedLines);
    void fastUnicodeOnLines(TextField& field, const QString& text);

    /// The older fitter, which justifies with tatweel. Its time grows with the square of a line's
    /// length.
    void UnicodeSet(TextField& field_txt, const QString& tex,
                    const UnicodeSetOptions& options = {});
    static void justHTML(TextField& field_txt, const QString& tex, bool autoSize_F = true);

private:
    enum class Sense : quint8 { Unknown, LeftToRight, RightToLeft };

    struct Character {
        QChar unit;
        /// Letters do not join across the start of a piece.
        bool beginsPiece;
        LetterTable::Joining joining;
        qint32 source;
    };

    void shapeInto(ShapedParagraph& shaped, QStringView text, std::span<const qsizetype> breaks,
                   int style);

    bool KTDisEnglish(QChar megh);
    Bidi::Class classOf(char32_t code);
    LetterTable::Joining KTDfindeType(QChar ch) const;
    int formAt(const std::vector<Character>& line, size_t index, int style) const;
    QChar KTDbekesh(QChar character, int no) const;
    /// `leftToRight`: whether the character stands at a left-to-right level.
    QChar outputOf(const std::vector<Character>& line, size_t index, int style, bool leftToRight);
    /// Whether a comma stands between Latin letters or digits, blanks aside.
    bool separatesLatin(const std::vector<Character>& line, size_t index);
    QString stretched(const QString& line) const;

    LetterTable KTDlistChr_;
    std::vector<Sense> directions_;
    /// The type of each character of the basic plane, once known.
    std::vector<quint8> classes_;
    /// For the line being shaped, and kept for their capacity.
    bool persianNumbers_ = false;
    Direction direction_ = Direction::RightToLeft;
    std::vector<Character> line_;
    ShapedParagraph lastLine_;
};

} // namespace tavelin
