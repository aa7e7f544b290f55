/*
 * Fills two tables, one of colours and one of measures, from the direct children of an element,
 * and answers look-ups with an empty optional for a name not loaded.
 */
#include "runtime/art/Theme.h"

#include "runtime/art/Attributes.h"

namespace tavelin {

void Theme::load(const ArtNode& root) {
    for (const ArtNode& node : root.children) {
        Attributes attributes(node, {});
        // QHash::insert replaces, so a name repeated within one kind keeps its last value.
        const QString name = attributes.text("name");
        if (node.tag == u"color")
            colors_.insert(name, attributes.color("value"));
        else if (node.tag == u"measure")
            measures_.insert(name, attributes.number("value"));
        else
            node.fail(QStringLiteral("a theme holds no <%1>").arg(node.tag));
        attributes.rejectUnread();
    }
}

std::optional<QColor> Theme::color(const QString& name) const {
    return colors_.contains(name) ? std::optional(colors_[name]) : std::nullopt;
}

std::optional<double> Theme::measure(const QString& name) const {
    return measures_.contains(name) ? std::optional(measures_[name]) : std::nullopt;
}

} // namespace tavelin
