/*
 * Keeps text formats as sets of optional members and combines them member by member. `with` and
 * `sharedWith` both walk `forEachMember`, so a member left out of that list would be neither
 * merged nor compared by them. An unset member means "no statement", which is different from a
 * member set to false or 0.
 */
#include "runtime/text/TextFormat.h"

#include "runtime/text/Fonts.h"

#include <array>

namespace tavelin {

namespace {

// Indexed by the value of `TextAlign`, so the order must match the enum.
constexpr std::array<QStringView, 4> alignNames = {u"left", u"center", u"right", u"justify"};

} // namespace

TextFormat TextFormat::standard() {
    return {.font = QStringLiteral("B Yekan Regular"),
            .size = 12,
            .color = 0,
            .bold = false,
            .italic = false,
            .underline = false,
            .url = QString(),
            .target = QString(),
            .align = TextAlign::Left,
            .leftMargin = 0,
            .rightMargin = 0,
            .indent = 0,
            .leading = 0};
}

TextFormat TextFormat::with(const TextFormat& changes) const {
    TextFormat result = *this;
    forEachMember([&](const char*, auto member) {
        // Tests whether the member is set, not its value: a `bold` of false in `changes` still
        // turns bold off.
        if (changes.*member)
            result.*member = changes.*member;
    });
    return result;
}

TextFormat TextFormat::sharedWith(const TextFormat& other) const {
    TextFormat result;
    forEachMember([&](const char*, auto member) {
        if (this->*member == other.*member)
            result.*member = other.*member;
    });
    return result;
}

bool TextFormat::drawsBold() const {
    return bold.value_or(false) || (font && Fonts::isBold(*font));
}

std::optional<TextAlign> textAlignNamed(QStringView name) {
    for (size_t i = 0; i < alignNames.size(); ++i) {
        if (name.compare(alignNames[i], Qt::CaseInsensitive) == 0)
            return TextAlign(i);
    }
    return std::nullopt;
}

QString nameOf(TextAlign align) {
    return alignNames.at(size_t(align)).toString();
}

Qt::Alignment qtAlignment(TextAlign align) {
    switch (align) {
    // Without `AlignAbsolute`, Qt would swap left and right in right-to-left text.
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlign::Justify: break;
    }
    return Qt::AlignJustify;
}

} // namespace tavelin
