#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

namespace tavelin {

/// The bidirectional algorithm of Unicode: the embedding level of each character of a paragraph,
/// and the visual order of a line. Explicit embeddings, overrides and isolates are resolved; levels
/// go up to 125.
class Bidi {
public:
    /// The bidirectional character types.
    enum Class : quint8 {
        L,
        R,
        AL,
        EN,
        ES,
        ET,
        AN,
        CS,
        NSM,
        BN,
        B,
        S,
        WS,
        ON,
        LRE,
        LRO,
        RLE,
        RLO,
        PDF,
        LRI,
        RLI,
        FSI,
        PDI
    };
    /// Where the paired-bracket rule has nothing to do with a character.
    static constexpr char32_t noBracket = 0;

    /// From the character data of Qt.
    static Class classOf(char32_t code);
    /// The closing bracket of an opening one, itself for a closing one, otherwise `noBracket`.
    static char32_t bracketOf(char32_t code);
    static bool isOpeningBracket(char32_t code);

    /// Characters that the rules pass over, whose level is that of the character before them.
    static bool isRemoved(Class type) { return type == BN || (type >= LRE && type <= PDF); }

    /// Resolves the levels of a paragraph at `paragraphLevel` (0 or 1). `codes` serve the brackets
    /// and may be empty when the text has none. Lines are resolved further by `resetLineEnd`.
    static std::vector<quint8> levels(std::span<const Class> classes,
                                      std::span<const char32_t> codes, quint8 paragraphLevel);
    /// The same into `levels`, which keeps its capacity.
    static void levels(std::span<const Class> classes, std::span<const char32_t> codes,
                       quint8 paragraphLevel, std::vector<quint8>& levels);
    /// The level of a paragraph that takes the direction of its first strong letter outside
    /// isolates: 1 for a right-to-left one, otherwise 0.
    static quint8 firstStrongLevel(std::span<const Class> classes);
    /// Puts separators, and the white space before them and at the end of the line, back at the
    /// paragraph's level. `classes` and `levels` are those of the line alone.
    static void resetLineEnd(std::span<const Class> classes, std::span<quint8> levels,
                             quint8 paragraphLevel);
    /// The indices of a line's characters, from the left.
    static std::vector<qsizetype> visualOrder(std::span<const quint8> levels);
};

} // namespace tavelin
