/*
 * Compiles a drawing element into a factory that builds a new display object at each call.
 * Attributes are read and checked once, at compile time, and the factory captures the resulting
 * values by copy, so it does not depend on the Attributes object afterwards. compileElement
 * chooses by tag, while readFill, readStroke and readLabel serve the tags that share those
 * attributes. Name, pose and other attributes common to layers are left to the caller.
 */
#include "runtime/art/Elements.h"

#include "runtime/art/Attributes.h"
#include "runtime/art/Icon.h"
#include "runtime/art/Panel.h"
#include "runtime/art/Theme.h"
#include "runtime/core/Services.h"
#include "runtime/display/Shape.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/StaticText.h"
#include "runtime/text/TextField.h"

#include <QLinearGradient>

namespace tavelin {

namespace {

QBrush readFill(Attributes& attributes, QSizeF size) {
    const QColor color = attributes.color("fill", QColor(Qt::transparent));
    if (!attributes.has("fill-bottom"))
        return color;
    // Runs in the element's own coordinates, from `fill` at the top edge to `fill-bottom` at its
    // height.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setStops({{0, color}, {1, attributes.color("fill-bottom")}});
    return gradient;
}

QPen readStroke(Attributes& attributes) {
    // Read even when there is no stroke, so that rejectUnread does not take the attribute for an
    // unknown one.
    const double width = attributes.number("stroke-width", 2);
    const QColor color = attributes.color("stroke", QColor(Qt::transparent));
    // An invisible stroke becomes NoPen, which Panel and compileEllipse take as a rim of 0.
    return color.alpha() > 0 ? QPen(color, width) : QPen(Qt::NoPen);
}

ElementFactory compileRect(Attributes& attributes) {
    const QSizeF size = attributes.size();
    const Panel::Look look{size, attributes.number("radius", 0), readFill(attributes, size),
                           readStroke(attributes)};
    return [look] { return make<Panel>(look); };
}

ElementFactory compileEllipse(Attributes& attributes) {
    const QSizeF size = attributes.size();
    const QPen stroke = readStroke(attributes);
    // A pen is centred on its path, so the path moves in by half the width to keep the stroke
    // inside the box. At 100 by 60 with a stroke of 4, it spans 2 to 98 across and 2 to 58 down.
    const double rim = stroke.style() == Qt::NoPen ? 0 : stroke.widthF() / 2;
    QPainterPath path;
    path.addEllipse(QRectF({}, size).adjusted(rim, rim, -rim, -rim));
    return [path, stroke, fill = readFill(attributes, size)] {
        auto shape = make<Shape>();
        shape->graphics().draw(path, fill, stroke);
        return shape;
    };
}

ElementFactory compileIcon(Attributes& attributes) {
    const QString source = attributes.text("src");
    // Checked here, where the element's file and line are at hand for the message; painting knows
    // neither.
    if (!Icon::exists(source))
        attributes.node().fail(QStringLiteral("there is no icon %1").arg(source));
    return [source, size = attributes.number("size"), color = attributes.color("color")] {
        return make<Icon>(source, size, color);
    };
}

/// What <text> and <field> have in common.
StaticText::Label readLabel(Attributes& attributes) {
    // In the order of the words given to `choice` below, and the two must change together. The
    // first, right, applies when `align` is missing.
    constexpr TextAlign alignments[] = {TextAlign::Right, TextAlign::Center, TextAlign::Left};
    constexpr double fieldGutters = 4;
    const auto& theme = service<Theme>();
    // The theme's measure is itself optional: when the theme has no "body", there is no fallback
    // and `size` becomes required. The same goes for `color` and the theme's "text".
    const double size = attributes.number("size", theme.measure("body"));
    // The height when `h` is missing: one line, rounded up, with the gutters added.
    const double oneLine = std::ceil(size * Fonts::lineHeight) + fieldGutters;
    return {.text = attributes.text("value", QString()),
            .box = {attributes.number("w"), attributes.number("h", oneLine)},
            .size = size,
            .bold = attributes.flag("bold"),
            .color = attributes.color("color", theme.color("text")),
            .align = alignments[attributes.choice("align", {"right", "center", "left"})],
            .wrap = attributes.flag("multiline")};
}

ElementFactory compileField(Attributes& attributes) {
    // The format below takes the label's colour without the opaque top byte that QColor::rgb sets,
    // so 0xFF336699 becomes 0x336699. `leading` is the one attribute that a field has beyond a
    // label.
    const StaticText::Label label = readLabel(attributes);
    // The names by which the language file's font table knows our two weights.
    const TextFormat format{.font = label.bold ? "B Yekan Bold Bold" : "B Yekan Regular",
                            .size = label.size,
                            .color = label.color.rgb() & 0xFFFFFF,
                            .align = label.align,
                            .leading = attributes.number("leading", 0)};
    // The label's wrap flag, read from `multiline`, switches both multiline and word wrap.
    return [label, format] {
        auto field = make<TextField>();
        field->setDefaultTextFormat(format);
        field->setWidth(label.box.width());
        field->setHeight(label.box.height());
        field->setMultiline(label.wrap);
        field->setWordWrap(label.wrap);
        field->setText(label.text);
        return field;
    };
}

} // namespace

ElementFactory compileElement(Attributes& attributes) {
    const QString& tag = attributes.node().tag;
    if (tag == u"rect")
        return compileRect(attributes);
    if (tag == u"ellipse")
        return compileEllipse(attributes);
    if (tag == u"icon")
        return compileIcon(attributes);
    if (tag == u"text")
        return [label = readLabel(attributes)] { return make<StaticText>(label); };
    if (tag == u"field")
        return compileField(attributes);
    // `fail` does not return, so no factory is needed on this path.
    attributes.node().fail(QStringLiteral("there is no element <%1>").arg(tag));
}

} // namespace tavelin
