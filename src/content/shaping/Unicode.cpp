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

bool beginsPair(QStringView text, qsizetype index) {
    return text[index].isHighSurrogate() && index + 1 < text.size() &&
           text[index + 1].isLowSurrogate();
}

void replaceDigits(QString& text, char16_t fromZero, char16_t toZero) {
    for (QChar& character : text) {
        const int value = character.unicode() - fromZero;
        if (value >= 0 && value <= 9)
            character = QChar(toZero + value);
    }
}

} // namespace

Unicode::Settings& Unicode::settings() {
    return service<Settings>();
}

Unicode::Unicode(bool numCorrection) : KTDlistChr_(numCorrection), directions_(0x10000) {}

QString Unicode::toUnicode(const QString& ch, int style) {
    const QString corrected = farsiCorrection(ch);
    const QStringView line = corrected;
    const bool lookAhead = settings().smartTextAlign;
    lastRtlStatus_ = true;

    // Filled from its end, so that putting a piece in front moves nothing.
    QString result(line.size(), Qt::Uninitialized);
    QChar* front = result.data() + line.size();
    qsizetype runStart = 0;
    const auto putRun = [&](qsizetype runEnd) {
        for (qsizetype i = runEnd - 1; i >= runStart; --i)
            *--front = lookAhead ? bracketInRun(line, i) : line[i];
    };

    for (qsizetype i = 0; i < line.size(); ++i) {
        if (lookAhead ? isEnglishLookingAhead(line, i) : KTDisEnglish(line[i]))
            continue;
        putRun(i);
        if (i - runStart == 1 && KTDfindeType(*front) == LetterTable::NonJoining)
            *front = KTDbekesh(*front, LetterTable::Isolated);

        if (beginsPair(line, i)) {
            *--front = line[i + 1];
            *--front = line[i++];
        } else if (!isHalfSpace(line[i])) {
            *--front = KTDbekesh(line[i], formAt(line, i, style));
        }
        runStart = i + 1;
    }
    putRun(line.size());

    result.remove(0, front - result.constData());
    result = UnicodeLaCorrector::laCorrection(std::move(result));
    return settings().convertToArabicNumber ? NumberChange(result) : result;
}

bool Unicode::KTDisEnglish(QChar megh) {
    Direction& direction = directions_[megh.unicode()];
    if (direction == Direction::Unknown) {
        const Settings& sets = settings();
        const bool english = sets.forceToEnglish.contains(megh) || sets.adad.contains(megh) ||
                             (!KTDlistChr_.find(megh) && megh.unicode() < firstRightToLeftCode &&
                              !sets.estesna.contains(megh) && !isHalfSpace(megh));
        direction = english ? Direction::LeftToRight : Direction::RightToLeft;
    }
    return direction == Direction::LeftToRight;
}

bool Unicode::isEnglishLookingAhead(QStringView line, qsizetype index) {
    const Settings& sets = settings();
    qsizetype decider = index;
    while (decider < line.size() && (sets.floatingChars.contains(line[decider]) ||
                                     (decider > index && line[decider] == u' ')))
        ++decider;
    if (decider == line.size())
        return lastRtlStatus_;

    const QChar character = line[decider];
    const bool forced = sets.forceToEnglish.contains(character) || sets.adad.contains(character);
    if (decider > index && !forced && sets.notSureChars.contains(character))
        return lastRtlStatus_;
    const bool english = forced || KTDisEnglish(character);
    if (!sets.notSureChars.contains(line[index]))
        lastRtlStatus_ = english;
    return english;
}

QChar Unicode::bracketInRun(QStringView line, qsizetype index) {
    const QChar character = line[index];
    const auto englishAt = [&](qsizetype i) {
        return i >= 0 && i < line.size() && line[i] != u' ' && KTDisEnglish(line[i]);
    };
    if ((character != u'(' && character != u')') || englishAt(index - 1) || englishAt(index + 1))
        return character;
    return character.mirroredChar();
}

LetterTable::Joining Unicode::KTDfindeType(QChar ch) const {
    const LetterTable::Entry* entry = KTDlistChr_.find(ch);
    return entry ? entry->joining : LetterTable::NonJoining;
}

int Unicode::formAt(QStringView line, qsizetype index, int style) const {
    const int own = KTDfindeType(line[index]);
    const auto joinedOn = [&](int side, qsizetype step) {
        if (!(own & side))
            return 0;
        for (qsizetype i = index + step; i >= 0 && i < line.size(); i += step) {
            const int neighbour = KTDfindeType(line[i]);
            if (neighbour != LetterTable::Transparent)
                return neighbour & (LetterTable::DualJoining ^ side) ? side : 0;
        }
        return style & side;
    };
    return joinedOn(LetterTable::JoinsPreceding, -1) | joinedOn(LetterTable::JoinsFollowing, 1);
}

QChar Unicode::KTDbekesh(QChar character, int no) const {
    const LetterTable::Entry* entry = KTDlistChr_.find(character);
    return entry ? QChar(entry->forms[no]) : character;
}

QString Unicode::revertConvert(const QString& str) const {
    constexpr char32_t firstConverted = 150;
    QStringList lines = str.split(u'\r');
    for (QString& line : lines) {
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
    return str.replace(u'\r', u'\n').replace(QLatin1String("\n\n"), QLatin1String("\n"));
}

} // namespace tavelin
