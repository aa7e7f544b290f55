#pragma once

#include <QImage>
#include <QPainter>

namespace tavelin {

/// An opaque blue picture whose top left quarter is red, so that any turn or mirroring shows.
inline QImage markedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, width / 2, height / 2, Qt::red);
    return image;
}

/// The quarter of a `markedPicture` that is red now, such as "top left".
inline QString markedCorner(const QImage& image) {
    QString corners;
    for (const int down : {1, 3}) {
        for (const int across : {1, 3}) {
            if (qRed(image.pixel(image.width() * across / 4, image.height() * down / 4)) > 200)
                corners +=
                    QString(down == 1 ? "top" : "bottom") + (across == 1 ? " left" : " right");
        }
    }
    return corners;
}

} // namespace tavelin
