/*
 * Shapes logical text in three passes: it notes how each character joins, finds the bidirectional
 * levels, then writes forms and ligatures in logical order. toUnicode() also puts the result in
 * visual order, while shapeParagraph() leaves that to whoever cuts the lines. The working line and
 * the remembered character types belong to the instance, so one instance can shape only one text
 * at a time. The static functions at the end work on plain strings and need no instance.
 */
#include "content/shaping/Unicode.h"

#include "content/shaping/UnicodeLaCorrector.h"
#include "runtime/core/Services.h"

#include <QStringList>

#include <algorithm>

namespace tavelin {

namespace {

constexpr char16_t firstRightToLeftCode = 0x0589;
constexpr char16_t persianZero = 0x06F0;
constexpr char16_t arabicZero = 0x0660;

bool isHalfSpace(QChar character) {
    return character == Unicode::halfSpace1 || character == Unicode::halfSpace2 ||
           character == Unicode::halfSpace3;
}

constexpr char16_t zeroWidthJoiner = 0x200D;
constexpr quint8 unknownClass = 0xFF;

bool isPersianDigit(QChar character) {
    const char16_t code = character.unicode();
    return (code >= persianZero && code <= persianZero + 9) ||
           (code >= arabicZero && code <= arabicZero + 9);
}

// Only ASCII digits change: '3' becomes 0x06F0 + 3 = 0x06F3. Digits that are already Persian or
// Arabic-Indic pass through.
QChar numbered(QChar character, bool persian) {
    const bool convert = persian && character >= u'0' && character <= u'9';
    return convert ? QChar(persianZero + character.unicode() - u'0') : character;
}

void replaceDigits(QString& text, char16_t fromZero, char16_t toZero) {
    for (QChar& character : text) {
        // The difference is an int, so a character below `fromZero` gives a negative value and is
        // left alone. U+0665 with `fromZero` U+0660 gives 5.
        const int value = character.unicode() - fromZero;
        if (value >= 0 && value <= 9)
            character = QChar(toZero + value);
    }
}

} // namespace

Unicode::Settings& Unicode::settings() {
    return service<Settings>();
}

// Both tables have a place for every UTF-16 unit, so they are indexed by the unit itself without a
// range check.
Unicode::Unicode(bool numCorrection)
    : KTDlistChr_(numCorrection), directions_(0x10000), classes_(0x10000, unknownClass) {}

QString Unicode::toUnicode(const QString& ch, int style) {
    shapeInto(lastLine_, ch, {}, style);
    return lastLine_.visual(0, lastLine_.size());
}

ShapedParagraph Unicode::shapeParagraph(QStringView text, std::span<const qsizetype> breaks,
                                        int style) {
    ShapedParagraph shaped;
    shapeInto(shaped, text, breaks, style);
    return shaped;
}

// Everything that `shaped` held before is overwritten, which lets toUnicode() reuse one object and
// its memory from line to line.
void Unicode::shapeInto(ShapedParagraph& shaped, QStringView text,
                        std::span<const qsizetype> breaks, int style) {
    std::vector<Character>& line = line_;
    line.resize(size_t(text.size()));
    size_t count = 0;
    auto nextBreak = breaks.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Passes breaks that fall on a madda taken into the alef before it. With alef at 4, madda
        // at 5 and a break at 5, the next character is at 6 and the break is dropped.
        while (nextBreak != breaks.end() && *nextBreak < i)
            ++nextBreak;
        Character& character = line[count++];
        character.beginsPiece = nextBreak != breaks.end() && *nextBreak == i;
        character.source = qint32(i);
        QChar unit = text[i];
        // The same two replacements as in farsiCorrection(), made here so that `source` still
        // counts in the given text. The composed letter takes the index of its alef.
        if (unit == u'\u0627' && i + 1 < text.size() && text[i + 1] == u'\u0653') {
            unit = u'\u0622';
            ++i;
        } else if (unit == u'\u06CC') {
            unit = u'\u064A';
        }
        character.unit = unit;
        character.joining = KTDfindeType(unit);
    }
    line.resize(count);

    const size_t size = line.size();
    std::vector<Bidi::Class>& classes = shaped.classes;
    classes.resize(size);
    bool paired = false;
    for (size_t k = 0; k < size; ++k) {
        const QChar unit = line[k].unit;
        if (unit.isHighSurrogate() && k + 1 < size && line[k + 1].unit.isLowSurrogate()) {
            // Both halves get the type of the whole character, since a half alone has no useful
            // type and the two must end up at one level.
            classes[k] = classes[k + 1] = classOf(QChar::surrogateToUcs4(unit, line[k + 1].unit));
            ++k;
        } else {
            classes[k] = classOf(unit.unicode());
            paired = paired || (classes[k] == Bidi::ON && unit.hasMirrored());
        }
    }
    // Only brackets need the characters themselves.
    std::vector<char32_t> codes;
    if (paired) {
        codes.resize(size);
        for (size_t k = 0; k < size; ++k)
            codes[k] = line[k].unit.unicode();
    }
    std::vector<quint8>& levels = shaped.levels;
    shaped.level = direction_ == Direction::ByText        ? Bidi::firstStrongLevel(classes)
                   : direction_ == Direction::LeftToRight ? 0
                                                          : 1;
    // This has to come before the writing below, which needs the levels for commas and ligatures
    // and replaces the types in place.
    Bidi::levels(classes, codes, shaped.level, levels);

    // Written in place: a ligature takes two units, and no unit more than one. Plain pointers, as
    // a store of a level could otherwise change where a vector keeps its data.
    shaped.text.resize(qsizetype(size));
    shaped.sources.resize(size);
    QChar* const written = shaped.text.data();
    qsizetype* const sources = shaped.sources.data();
    Bidi::Class* const types = classes.data();
    quint8* const levelOf = levels.data();
    const Character* const characters = line.data();
    size_t out = 0;
    // `out` never passes `k`, so a write cannot destroy a type or level that is still to be read.
    const auto put = [&](QChar unit, size_t k) {
        written[out] = unit;
        sources[out] = characters[k].source;
        types[out] = types[k];
        levelOf[out++] = levelOf[k];
    };
    // Read anew for each text, unlike the character sets, whose effect is remembered per
    // character.
    persianNumbers_ = settings().convertToArabicNumber;
    // The index of the unit written last, while it may still become the first half of a ligature.
    // It is empty at the start and after a surrogate pair or a ligature.
    std::optional<size_t> lastPut;
    for (size_t k = 0; k < size; ++k) {
        if (line[k].unit.isHighSurrogate() && k + 1 < size && line[k + 1].unit.isLowSurrogate()) {
            put(line[k].unit, k);
            put(line[k + 1].unit, k + 1);
            ++k;
            lastPut.reset();
            continue;
        }
        // Units that show nothing are written unchanged, so that visual() can recognise and drop
        // them later.
        const QChar unit = ShapedParagraph::showsNothing(line[k].unit)
                               ? line[k].unit
                               : outputOf(line, k, style, (levelOf[k] & 1) == 0);
        // At k = 0 the subtraction wraps, but an empty `lastPut` equals no number, so written[out
        // - 1] is not read before anything is there. Units at different levels may end up apart in
        // the line and are not merged.
        const bool follows = lastPut == k - 1 && levelOf[out - 1] == levelOf[k];
        if (const char16_t ligature =
                follows ? UnicodeLaCorrector::ligatureOf(written[out - 1], unit) : 0) {
            // The ligature takes the place, source, type and level of its first half. If units 3
            // and 4 merge at place 3, `out` stays 4 and unit 5 is written there.
            written[out - 1] = QChar(ligature);
            lastPut.reset();
            continue;
        }
        put(unit, k);
        lastPut = k;
    }
    shaped.text.truncate(qsizetype(out));
    shaped.sources.resize(out);
    classes.resize(out);
    levels.resize(out);
}

bool Unicode::separatesLatin(const std::vector<Character>& line, size_t index) {
    // The nearest characters on either side that are not blank.
    const auto latinOrDigit = [&](size_t k, int step) {
        // The index is unsigned: adding size_t(-1) steps back by one, and a step before 0 wraps to
        // a huge value that ends the loop. Running off either end counts as no Latin neighbour, so
        // in "a ," the comma does not separate Latin.
        for (; k < line.size(); k += size_t(step)) {
            const QChar unit = line[k].unit;
            if (unit == u' ' || unit == u'\u00A0' || ShapedParagraph::showsNothing(unit))
                continue;
            return (unit >= u'0' && unit <= u'9') ||
                   (!unit.isSurrogate() && classOf(unit.unicode()) == Bidi::L);
        }
        return false;
    };
    return latinOrDigit(index - 1, -1) && latinOrDigit(index + 1, 1);
}

QChar Unicode::outputOf(const std::vector<Character>& line, size_t index, int style,
                        bool leftToRight) {
    const QChar unit = line[index].unit;
    const auto isDigitAt = [&](size_t k) {
        return k < line.size() && (line[k].unit.isDigit() || isPersianDigit(line[k].unit));
    };
    // A comma between digits belongs to the number.
    const auto isNumberComma = [&](size_t k) {
        return line[k].unit == u',' && isDigitAt(k - 1) && isDigitAt(k + 1);
    };
    // A comma keeps its ASCII shape at a left-to-right level, inside a number or between Latin
    // text; anywhere else it becomes the Arabic comma.
    if (unit == u',')
        return leftToRight || isNumberComma(index) || separatesLatin(line, index)
                   ? unit
                   : QChar(u'\u060C');
    if (const LetterTable::Entry* entry = KTDlistChr_.find(unit)) {
        if (entry->joining != LetterTable::NonJoining)
            return KTDbekesh(unit, formAt(line, index, style));
        // A digit alone between letters is written from the table.
        const auto english = [&](size_t k) {
            return KTDisEnglish(line[k].unit) || isNumberComma(k);
        };
        // In a number of two digits each has the other as a left-to-right neighbour, so neither is
        // alone. A digit may be alone at the start of the line but not at its end, where no
        // character follows.
        const bool alone = english(index) && (index == 0 || !english(index - 1)) &&
                           index + 1 < line.size() && !english(index + 1);
        if (alone)
            return numbered(QChar(entry->forms[LetterTable::Isolated]), persianNumbers_);
    }
    return numbered(unit, persianNumbers_);
}

// Decides once per character and remembers the answer. `forceToEnglish` and `adad` win over
// `estesna`. With the default sets "(" counts as right-to-left although its code is below
// firstRightToLeftCode.
bool Unicode::KTDisEnglish(QChar megh) {
    Sense& direction = directions_[megh.unicode()];
    if (direction == Sense::Unknown) {
        const Settings& sets = settings();
        const bool english = sets.forceToEnglish.contains(megh) || sets.adad.contains(megh) ||
                             (!KTDlistChr_.find(megh) && megh.unicode() < firstRightToLeftCode &&
                              !sets.estesna.contains(megh) && !isHalfSpace(megh));
        direction = english ? Sense::LeftToRight : Sense::RightToLeft;
    }
    return direction == Sense::LeftToRight;
}

Bidi::Class Unicode::classOf(char32_t code) {
    // Characters beyond the basic plane have no place in the table, and `forceToEnglish` does not
    // apply to them.
    if (code > 0xFFFF)
        return Bidi::classOf(code);
    quint8& known = classes_[code];
    if (known == unknownClass) {
        const QChar character{char16_t(code)};
        // The not sign is a neutral symbol in Unicode, but here it is a half space, so it gets the
        // type that the algorithm passes over.
        if (settings().forceToEnglish.contains(character))
            known = Bidi::L;
        else if (character == Unicode::halfSpace2)
            known = Bidi::BN;
        else
            known = Bidi::classOf(code);
    }
    return Bidi::Class(known);
}

LetterTable::Joining Unicode::KTDfindeType(QChar ch) const {
    if (const LetterTable::Entry* entry = KTDlistChr_.find(ch))
        return entry->joining;
    // A joiner joins on both sides, so a letter beside it takes its joined form though nothing is
    // drawn there.
    if (ch == zeroWidthJoiner)
        return LetterTable::DualJoining;
    // Marks of any script, and the soft hyphen and word joiner, sit inside a word.
    const bool transparent =
        ShapedParagraph::showsNothing(ch) || ch.joiningType() == QChar::Joining_Transparent;
    // Half spaces show nothing either, but must not be transparent, or the letters on their two
    // sides would join across them.
    return transparent && !isHalfSpace(ch) ? LetterTable::Transparent : LetterTable::NonJoining;
}

// The two sides add up to an index into the forms: 1 is final, 2 initial, 3 medial. The search
// passes over transparent characters, stops at the start of a piece, and at the line's edge lets
// `style` decide.
int Unicode::formAt(const std::vector<Character>& line, size_t index, int style) const {
    const int own = line[index].joining;
    const auto joinedOn = [&](int side, bool forward) {
        if (!(own & side))
            return 0;
        for (size_t i = index;;) {
            if (forward ? i + 1 == line.size() : i == 0 && !line[i].beginsPiece)
                return style & side;
            // Going forward, the break is on the unit about to be entered; going back, it is on
            // the unit about to be left. At index 0 one of the two returns is taken, so `i - 1`
            // cannot wrap.
            if (line[forward ? i + 1 : i].beginsPiece)
                return 0;
            i = forward ? i + 1 : i - 1;
            const int neighbour = line[i].joining;
            // The neighbour must join on its opposite side. For side 1, a neighbour of 3 gives 3 &
            // 2 and joins; a neighbour of 1 gives 1 & 2 = 0 and does not.
            if (neighbour != LetterTable::Transparent)
                return neighbour & (LetterTable::DualJoining ^ side) ? side : 0;
        }
    };
    return joinedOn(LetterTable::JoinsPreceding, false) |
           joinedOn(LetterTable::JoinsFollowing, true);
}

// `no` must be from 0 to 3, which formAt() ensures.
QChar Unicode::KTDbekesh(QChar character, int no) const {
    const LetterTable::Entry* entry = KTDlistChr_.find(character);
    return entry ? QChar(entry->forms[no]) : character;
}

QString Unicode::revertConvert(const QString& str) const {
    constexpr char32_t firstConverted = 150;
    QStringList lines = str.split(u'\r');
    for (QString& line : lines) {
        // Reversed by whole code points, as reversing UTF-16 units would turn surrogate pairs
        // round. Only carriage returns part the lines; a line feed is reversed along with its
        // line.
        std::u32string codes = line.toStdU32String();
        std::reverse(codes.begin(), codes.end());
        line = QString::fromStdU32String(codes);
        for (QChar& character : line) {
            if (character.unicode() >= firstConverted)
                character = KTDlistChr_.keyOf(character).value_or(character);
        }
    }
    return lines.join(u'\r');
}

QString Unicode::farsiCorrection(QString str) {
    if (str.contains(u'\u0653'))
        str.replace(QStringLiteral("\u0627\u0653"), QStringLiteral("\u0622"));
    return str.replace(u'\u06CC', u'\u064A');
}

QString Unicode::numCorrection(QString str) {
    replaceDigits(str, persianZero, u'0');
    replaceDigits(str, arabicZero, u'0');
    return str;
}

QString Unicode::NumberChange(QString str) {
    replaceDigits(str, u'0', persianZero);
    return str;
}

QString Unicode::entersCorrection(QString str) {
    // Carriage returns go first, so that "\r\n" becomes a pair and then one line feed. The result
    // is not searched again: four breaks in a row leave two.
    return str.replace(u'\r', u'\n').replace(QLatin1String("\n\n"), QLatin1String("\n"));
}

} // namespace tavelin
