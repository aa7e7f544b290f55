#pragma once

#include "content/shaping/LetterTable.h"
#include "content/shaping/Unicode.h"

#include <fribidi.h>

namespace tavelin {

/// Characters that show nothing, which the shaper leaves out.
inline bool showsNothing(char32_t code) {
    return code == 0x200C || code == 0x200D || code == 0x200E || code == 0x200F || code == 0x061C ||
           code == 0x00AC || code == 0x00AD || code == 0x2060 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

/// Letters that the shaper writes alike, digits of any script, and the Arabic comma as one.
inline QString sameLetters(const QString& text) {
    QString result;
    for (const char32_t code : text.toUcs4()) {
        const auto map = [](char32_t c) -> char32_t {
            switch (c) {
            case 0x06CC:
            case 0x0649: return 0x064A;
            case 0x06A9: return 0x0643;
            case 0x0629: return 0x0647;
            case 0x0626: return 0x0621;
            case 0x060C: return u',';
            case 0xE824: return 0x064C;
            default: break;
            }
            if ((c >= 0x06F0 && c <= 0x06F9) || (c >= 0x0660 && c <= 0x0669))
                return u'0' + (c & 0xF);
            return c;
        };
        const char32_t mapped = map(code);
        result += QString::fromUcs4(&mapped, 1);
    }
    return result;
}

inline QString lettersOf(const QString& shaped);

/// The visual order that FriBidi gives the line of a paragraph (by default a right-to-left one)
/// from the code point `begin` up to `end` (by default the whole), mirrored, before shaping.
inline QString orderedByFriBidi(const QString& paragraph, int begin = 0, int end = -1,
                                FriBidiParType paragraphDirection = FRIBIDI_PAR_RTL) {
    QList<uint> logical = Unicode::farsiCorrection(paragraph).toUcs4();
    const int size = int(logical.size());
    std::vector<FriBidiCharType> types(size_t(size) + 1);
    std::vector<FriBidiBracketType> brackets(size_t(size) + 1);
    std::vector<FriBidiLevel> levels(size_t(size) + 1);
    fribidi_get_bidi_types(logical.data(), size, types.data());
    fribidi_get_bracket_types(logical.data(), size, types.data(), brackets.data());
    FriBidiParType direction = paragraphDirection;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), size, &direction,
                                             levels.data()))
        return {};
    fribidi_shape_mirroring(levels.data(), size, logical.data());
    end = end < 0 ? size : end;
    if (!fribidi_reorder_line(0, types.data(), end - begin, begin, direction, levels.data(),
                              logical.data(), nullptr))
        return {};
    QString result;
    for (const uint code : logical.mid(begin, end - begin)) {
        if (!showsNothing(code))
            result += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    // A translator may have typed a presentation form.
    return lettersOf(result);
}

/// A visual line as letters, each with the form in which it is written (`LetterTable::Form`;
/// a letter written as itself counts as isolated). A lam-alef ligature gives its two letters.
inline std::vector<std::pair<char32_t, int>> formsOf(const QString& visual, bool withMarks = true) {
    std::vector<std::pair<char32_t, int>> result;
    for (const char32_t code : visual.toUcs4()) {
        if (code >= 0xFEF5 && code <= 0xFEFC) {
            constexpr char32_t alefs[] = {0x0622, 0x0623, 0x0625, 0x0627};
            const bool joined = (code - 0xFEF5) % 2 == 1;
            result.emplace_back(alefs[(code - 0xFEF5) / 2], LetterTable::Final);
            result.emplace_back(0x0644, joined ? LetterTable::Medial : LetterTable::Initial);
            continue;
        }
        const auto presented = LetterTable::presentedLetter(code);
        const char32_t written = presented ? presented->first : code;
        const bool mark =
            written == 0xE824 || QChar::joiningType(written) == QChar::Joining_Transparent;
        if (showsNothing(written) || (mark && !withMarks))
            continue;
        result.emplace_back(written, presented ? presented->second : LetterTable::Isolated);
    }
    return result;
}

/// A shaped line with its presentation forms written as the letters they stand for.
inline QString lettersOf(const QString& shaped) {
    QString result;
    for (const auto& [letter, form] : formsOf(shaped))
        result += QString::fromUcs4(&letter, 1);
    return sameLetters(result);
}

/// `formsOf` with the letters that the shaper writes alike taken as one, and without marks, which
/// FriBidi puts on the other side of their letters.
inline std::vector<std::pair<char32_t, int>> joinedFormsOf(const QString& visual) {
    std::vector<std::pair<char32_t, int>> forms = formsOf(visual, false);
    for (auto& [letter, form] : forms)
        letter = sameLetters(QString::fromUcs4(&letter, 1)).toUcs4().value(0);
    return forms;
}

/// The line of a paragraph (by default a right-to-left one) as FriBidi shapes and orders it.
inline QString shapedLineByFriBidi(const QString& paragraph,
                                   FriBidiParType paragraphDirection = FRIBIDI_PAR_RTL) {
    const QList<uint> logical = Unicode::farsiCorrection(paragraph).toUcs4();
    std::vector<FriBidiChar> visual(size_t(logical.size()) + 1);
    FriBidiParType direction = paragraphDirection;
    if (!fribidi_log2vis(logical.data(), int(logical.size()), &direction, visual.data(), nullptr,
                         nullptr, nullptr))
        return {};
    QString result;
    for (const FriBidiChar code : visual) {
        if (code != FRIBIDI_CHAR_FILL && code != 0 && !showsNothing(code))
            result += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return result;
}

} // namespace tavelin
