#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

namespace tavelin {

struct ArtNode;

/// The named colours and measures of `art/theme.xml`: `service<Theme>()`.
class Theme {
public:
    void load(const ArtNode& root);

    std::optional<QColor> color(const QString& name) const;
    std::optional<double> measure(const QString& name) const;

private:
    QHash<QString, QColor> colors_;
    QHash<QString, double> measures_;
};

} // namespace tavelin
