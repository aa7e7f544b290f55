#include "runtime/art/Elements.h"

#include "runtime/art/Attributes.h"
#include "runtime/art/Icon.h"
#include "runtime/art/Panel.h"
#include "runtime/display/Shape.h"

#include <QLinearGradient>

namespace tavelin {

namespace {

QBrush readFill(Attributes& attributes, QSizeF size) {
    const QColor color = attributes.color("fill", QColor(Qt::transparent));
    if (!attributes.has("fill-bottom"))
        return color;
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setStops({{0, color}, {1, attributes.color("fill-bottom")}});
    return gradient;
}

QPen readStroke(Attributes& attributes) {
    const double width = attributes.number("stroke-width", 2);
    const QColor color = attributes.color("stroke", QColor(Qt::transparent));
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
    if (!Icon::exists(source))
        attributes.node().fail(QStringLiteral("there is no icon %1").arg(source));
    return [source, size = attributes.number("size"), color = attributes.color("color")] {
        return make<Icon>(source, size, color);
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
    attributes.node().fail(QStringLiteral("there is no element <%1>").arg(tag));
}

} // namespace tavelin
