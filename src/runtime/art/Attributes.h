#pragma once

#include "runtime/art/ArtNode.h"

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include <optional>

namespace tavelin {

/// The values of a symbol's parameters, by name.
using ArtParameters = QMap<QString, QString>;

/// Reads the attributes of one element, with "$parameter" filled in and theme names looked up.
/// An attribute that is malformed, or missing and without a fallback, fails the element.
class Attributes {
public:
    Attributes(const ArtNode& node, ArtParameters parameters)
        : node_(node), parameters_(std::move(parameters)), unread_(node.attributes.keys()) {}

    const ArtNode& node() const { return node_; }
    const ArtParameters& parameters() const { return parameters_; }
    bool has(const QString& name) const { return node_.attributes.contains(name); }

    QString text(const QString& name, const std::optional<QString>& fallback = {});
    /// Numbers and theme measures, joined by + - * / and parentheses.
    double number(const QString& name, std::optional<double> fallback = {});
    /// A theme colour, "#RRGGBB", "#AARRGGBB" or "none".
    QColor color(const QString& name, std::optional<QColor> fallback = {});
    bool flag(const QString& name, bool fallback = false);
    /// The position of the value among `choices`; the first when it is missing.
    qsizetype choice(const QString& name, const QStringList& choices);
    /// The attributes w and h.
    QSizeF size() { return {number("w"), number("h")}; }

    /// Fails the element when it has an attribute that nothing asked for.
    void rejectUnread() const;

private:
    [[noreturn]] void reject(const QString& name, const QString& expected) const;

    const ArtNode& node_;
    ArtParameters parameters_;
    QStringList unread_;
};

} // namespace tavelin
