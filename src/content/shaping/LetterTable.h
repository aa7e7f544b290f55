#pragma once

#include <QChar>

#include <array>
#include <optional>
#include <utility>

namespace tavelin {

/// What the shaper writes for each character that it changes or joins. The letters of Persian
/// follow Persian usage; every other letter of the Arabic script (and of the scripts that join
/// like it, up to U+08FF) joins as Unicode says and takes the presentation forms that Unicode has
/// for it, or is written as itself where there are none.
class LetterTable {
public:
    /// The first four are bit sets, in logical order.
    enum Joining : quint8 {
        NonJoining = 0,
        JoinsPreceding = 1,
        JoinsFollowing = 2,
        DualJoining = 3,
        Transparent = 4
    };
    /// Numbered like the sides on which a letter is joined.
    enum Form : quint8 { Isolated, Final, Initial, Medial };

    struct Entry {
        /// By `Form`.
        std::array<char16_t, 4> forms{};
        Joining joining = NonJoining;
    };

    explicit LetterTable(bool withDigits);

    /// Null when the character has no entry.
    const Entry* find(QChar character) const {
        const char16_t code = character.unicode();
        return code < entries_.size() && entries_[code].forms[Isolated] ? &entries_[code] : nullptr;
    }
    /// A character that is written as `form`; of several, the one that the form belongs to.
    std::optional<QChar> keyOf(QChar form) const;
    /// The letter that a presentation form of Unicode writes, and in which form; empty for
    /// anything else, ligatures included.
    static std::optional<std::pair<char16_t, Form>> presentedLetter(char32_t code);

private:
    void addUnicodeLetters();

    std::array<Entry, 0x900> entries_;
};

} // namespace tavelin
