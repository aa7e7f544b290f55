#pragma once

#include <QString>

#include <optional>

namespace tavelin {

enum class TextAlign { Left, Center, Right, Justify };

/// How text looks. Applying a format changes only what it sets. The members from `align` on count
/// at the first character of a paragraph.
struct TextFormat {
    /// An alias; see Fonts.
    std::optional<QString> font;
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<quint32> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// Not empty for a link.
    std::optional<QString> url;
    std::optional<QString> target;
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    /// Extra room between lines.
    std::optional<double> leading;

    /// The format of a new text field; it sets everything.
    static TextFormat standard();

    /// This format with what `changes` sets.
    TextFormat with(const TextFormat& changes) const;
    /// Only what this format and `other` agree on.
    TextFormat sharedWith(const TextFormat& other) const;
    /// Bold by its switch or by the name of its font.
    bool drawsBold() const;

    bool operator==(const TextFormat&) const = default;

    /// Calls `visit` with the markup attribute and the pointer of each member.
    template <class Visit>
    static void forEachMember(Visit visit) {
        visit("face", &TextFormat::font);
        visit("size", &TextFormat::size);
        visit("color", &TextFormat::color);
        visit("bold", &TextFormat::bold);
        visit("italic", &TextFormat::italic);
        visit("underline", &TextFormat::underline);
        visit("href", &TextFormat::url);
        visit("target", &TextFormat::target);
        visit("align", &TextFormat::align);
        visit("leftmargin", &TextFormat::leftMargin);
        visit("rightmargin", &TextFormat::rightMargin);
        visit("indent", &TextFormat::indent);
        visit("leading", &TextFormat::leading);
    }
};

/// "left", "center", "right" or "justify", in any case; empty for anything else.
std::optional<TextAlign> textAlignNamed(QStringView name);
QString nameOf(TextAlign align);
/// Left and right stay what they are in right-to-left text.
Qt::Alignment qtAlignment(TextAlign align);

} // namespace tavelin
