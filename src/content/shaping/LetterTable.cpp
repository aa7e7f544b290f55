#include "content/shaping/LetterTable.h"

#include <algorithm>
#include <map>

namespace tavelin {

namespace {

/// A letter without medial and initial forms joins the preceding letter only.
struct Letter {
    char16_t code, isolated, final, medial = 0, initial = 0;
};

// Persian usage wins over Unicode's assignments: see heh, yeh with hamza, and the last group.
constexpr Letter letters[] = {
    {0x0622, 0xFE81, 0xFE82},                 // alef with madda above
    {0x0623, 0xFE83, 0xFE84},                 // alef with hamza above
    {0x0624, 0xFE85, 0xFE86},                 // waw with hamza above
    {0x0625, 0xFE87, 0xFE88},                 // alef with hamza below
    {0x0626, 0x0621, 0xFE8A, 0xFE8C, 0xFE8B}, // yeh with hamza above
    {0x0627, 0xFE8D, 0xFE8E},                 // alef
    {0x0628, 0xFE8F, 0xFE90, 0xFE92, 0xFE91}, // beh
    {0x062A, 0xFE95, 0xFE96, 0xFE98, 0xFE97}, // teh
    {0x062B, 0xFE99, 0xFE9A, 0xFE9C, 0xFE9B}, // theh
    {0x062C, 0xFE9D, 0xFE9E, 0xFEA0, 0xFE9F}, // jeem
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA4, 0xFEA3}, // hah
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA8, 0xFEA7}, // khah
    {0x062F, 0xFEA9, 0xFEAA},                 // dal
    {0x0630, 0xFEAB, 0xFEAC},                 // thal
    {0x0631, 0xFEAD, 0xFEAE},                 // reh
    {0x0632, 0xFEAF, 0xFEB0},                 // zain
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB4, 0xFEB3}, // seen
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB8, 0xFEB7}, // sheen
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBC, 0xFEBB}, // sad
    {0x0636, 0xFEBD, 0xFEBE, 0xFEC0, 0xFEBF}, // dad
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC4, 0xFEC3}, // tah
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC8, 0xFEC7}, // zah
    {0x0639, 0xFEC9, 0xFECA, 0xFECC, 0xFECB}, // ain
    {0x063A, 0xFECD, 0xFECE, 0xFED0, 0xFECF}, // ghain
    {0x0641, 0xFED1, 0xFED2, 0xFED4, 0xFED3}, // feh
    {0x0642, 0xFED5, 0xFED6, 0xFED8, 0xFED7}, // qaf
    {0x0644, 0xFEDD, 0xFEDE, 0xFEE0, 0xFEDF}, // lam
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE4, 0xFEE3}, // meem
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE8, 0xFEE7}, // noon
    {0x0647, 0x0647, 0xFEEA, 0xFEEC, 0xFEEB}, // heh
    {0x0648, 0xFEED, 0xFEEE},                 // waw
    {0x067E, 0xFB56, 0xFB57, 0xFB59, 0xFB58}, // peh
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7D, 0xFB7C}, // tcheh
    {0x0698, 0xFB8A, 0xFB8B},                 // jeh
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB91, 0xFB90}, // keheh
    {0x06AF, 0xFB92, 0xFB93, 0xFB95, 0xFB94}, // gaf
    {0x06C0, 0xFBA4, 0xFBA5},                 // heh with yeh above
    {0x06CC, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE}, // farsi yeh
    {0x0629, 0xFE93, 0xFE94},                 // teh marbuta

    // These borrow forms of the letters above.
    {0x0643, 0xFB8E, 0xFB8F, 0xFB91, 0xFB90}, // kaf
    {0x0649, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE}, // alef maksura
    {0x064A, 0xFBFC, 0xFBFD, 0xFEF4, 0xFBFE}, // yeh
};

/// The forms that Unicode gives the letters, from Qt's character data: the presentation form that
/// decomposes to a letter with a tag of its form, by letter and `LetterTable::Form`.
std::map<char16_t, std::array<char16_t, 4>> presentationForms() {
    std::map<char16_t, std::array<char16_t, 4>> forms;
    const auto add = [&](char32_t code) {
        const auto letter = LetterTable::presentedLetter(code);
        if (!letter)
            return;
        char16_t& known = forms[letter->first][size_t(letter->second)];
        if (!known)
            known = char16_t(code);
    };
    for (char32_t code = 0xFB50; code <= 0xFDFF; ++code)
        add(code);
    for (char32_t code = 0xFE70; code <= 0xFEFF; ++code)
        add(code);
    return forms;
}

constexpr std::pair<char16_t, char16_t> replacements[] = {
    {0x061F, 0x061F}, {u'«', u'»'}, {u'»', u'«'},   {u'[', u']'},  {u']', u'['},
    {u'(', u')'},     {u')', u'('}, {0x066A, u'%'}, {u',', 0x060C}};

constexpr char16_t tatweel = 0x0640;
constexpr char16_t fathatan = 0x064B;
constexpr char16_t dammatan = 0x064C;
constexpr char16_t sukun = 0x0652;
constexpr char16_t shapedDammatan = 0xE824;

} // namespace

LetterTable::LetterTable(bool withDigits) {
    const auto fix = [this](char16_t code, char16_t output, Joining joining = NonJoining) {
        entries_.at(code) = {{output, output, output, output}, joining};
    };
    for (const Letter& letter : letters) {
        if (letter.medial)
            entries_.at(letter.code) = {
                {letter.isolated, letter.final, letter.initial, letter.medial}, DualJoining};
        else
            entries_.at(letter.code) = {
                {letter.isolated, letter.final, letter.isolated, letter.final}, JoinsPreceding};
    }
    addUnicodeLetters();
    for (const auto& [code, output] : replacements)
        fix(code, output);
    fix(tatweel, tatweel, DualJoining);
    for (char16_t mark = fathatan; mark <= sukun; ++mark)
        fix(mark, mark == dammatan ? shapedDammatan : mark, Transparent);
    for (char16_t digit = 0; withDigits && digit < 10; ++digit) {
        fix(0x06F0 + digit, u'0' + digit);
        fix(0x0660 + digit, u'0' + digit);
    }
}

std::optional<std::pair<char16_t, LetterTable::Form>> LetterTable::presentedLetter(char32_t code) {
    const QString letter = QChar::decomposition(code);
    if (letter.size() != 1)
        return std::nullopt;
    switch (QChar::decompositionTag(code)) {
    case QChar::Isolated: return std::pair(letter[0].unicode(), Isolated);
    case QChar::Final: return std::pair(letter[0].unicode(), Final);
    case QChar::Initial: return std::pair(letter[0].unicode(), Initial);
    case QChar::Medial: return std::pair(letter[0].unicode(), Medial);
    default: return std::nullopt;
    }
}

void LetterTable::addUnicodeLetters() {
    const std::map<char16_t, std::array<char16_t, 4>> unicodeForms = presentationForms();
    for (char16_t code = 0; code < entries_.size(); ++code) {
        if (find(code))
            continue;
        Joining joining = NonJoining;
        switch (QChar(code).joiningType()) {
        case QChar::Joining_Dual:
        case QChar::Joining_Causing: joining = DualJoining; break;
        case QChar::Joining_Right: joining = JoinsPreceding; break;
        case QChar::Joining_Left: joining = JoinsFollowing; break;
        default: continue;
        }
        // A form that Unicode does not have is written as the letter itself.
        std::array<char16_t, 4> forms{code, code, code, code};
        if (const auto known = unicodeForms.find(code); known != unicodeForms.end()) {
            for (size_t form = 0; form < forms.size(); ++form)
                forms[form] = known->second[form] ? known->second[form] : code;
        }
        entries_[code] = {forms, joining};
    }
}

std::optional<QChar> LetterTable::keyOf(QChar form) const {
    const auto writes = [&](char16_t code) {
        const Entry* entry = find(code);
        return entry && std::ranges::count(entry->forms, form.unicode()) > 0;
    };
    for (const Letter& letter : letters) {
        if (writes(letter.code))
            return letter.code;
    }
    for (size_t code = 0; code < entries_.size(); ++code) {
        if (writes(char16_t(code)))
            return char16_t(code);
    }
    return std::nullopt;
}

} // namespace tavelin
