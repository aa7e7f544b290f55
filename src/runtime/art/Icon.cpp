/*
 * Draws an SVG resource at the pixel size it has on the device and caches the image for all icons.
 * paintContent works out that size from the painter's transform and renders only when the cache
 * has no image for the name, colour and side. The image is then drawn into the icon's own bounds,
 * where the transform brings it back to its pixel size.
 */
#include "runtime/art/Icon.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

/// Icons as they were last drawn, by name, colour and size; the cost is in pixels.
struct Rendered {
    // At four bytes a pixel this comes to about 8 MB.
    QCache<QString, QImage> images{2'000'000};
};

// Also keeps each image within the cache's limit: 1024 by 1024 is 1,048,576 pixels. QCache deletes
// an object at once when it costs more than the whole limit, and paintContent would then draw from
// null.
constexpr int largestSide = 1024;

QString pathOf(const QString& source) {
    return QStringLiteral(":/art/icons/%1.svg").arg(source);
}

QImage render(const QString& source, QColor color, int side) {
    QFile file(pathOf(source));
    file.open(QIODevice::ReadOnly);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(file.readAll().replace("currentColor", color.name().toLatin1())).render(&painter);
    return image;
}

} // namespace

bool Icon::exists(const QString& source) {
    return QFile::exists(pathOf(source));
}

void Icon::paintContent(QPainter& painter) const {
    // The root of the determinant is the mean scale and does not change with rotation. A size of
    // 20 under scales of 2 and 8 gives 20 * 4 = 80 pixels.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const int side = std::clamp(toInt32(roundHalfUp(size_ * scale)), 1, largestSide);
    const QString key = source_ + color_.name() + QString::number(side);
    auto& images = service<Rendered>().images;
    if (!images.contains(key))
        images.insert(key, new QImage(render(source_, color_, side)), qsizetype(side) * side);
    painter.drawImage(contentBounds(), *images.object(key));
}

} // namespace tavelin
