#pragma once

#include <QFont>
#include <QRawFont>
#include <QRectF>

namespace tavelin {

/// The compiled-in type: Noto Sans Arabic UI, and Noto Sans for what that lacks. Every font name is
/// an alias of this pair and only chooses the weight. Event thread only.
class Fonts {
public:
    /// Line metrics for all text, as multiples of its size. The Arabic face asks for more than
    /// twice the size, which its letters do not need.
    static constexpr double ascent = 1.02;
    static constexpr double descent = 0.43;
    static constexpr double lineHeight = ascent + descent;

    /// Measures are for size 1, from the pen position on the baseline.
    struct Glyph {
        int face = 0;
        quint32 index = 0;
        double advance = 0;
        QRectF ink;
    };

    static bool isBold(const QString& alias) {
        return alias.contains(u"bold", Qt::CaseInsensitive);
    }
    /// `size` held within what can be drawn; sizes also come from outside, in markup.
    static double drawable(double size);

    /// What neither face has comes from a font of the system, or else is an empty box.
    static Glyph glyph(char32_t code, bool bold);
    static QRawFont rawFont(int face, double size);
    /// For logical text, which Qt shapes.
    static QFont logicalFont(double size, bool bold);
};

} // namespace tavelin
