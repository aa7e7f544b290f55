#pragma once

#include <QByteArray>
#include <QImage>

namespace tavelin {

/// A picture that is ready for upload.
struct PreparedPhoto {
    static constexpr quint32 noExif = 9;

    /// Turns the picture upright and, when it is stored wider or taller than the box, fits it in; a
    /// box with a NaN side fits nothing. Raises a RuntimeError when `source` is no picture.
    static PreparedPhoto from(const QByteArray& source, double boxWidth, double boxHeight);
    static quint32 orientationOf(const QByteArray& source);

    /// A new JPEG, or the source itself when nothing had to change.
    QByteArray bytes;
    QImage picture;
};

} // namespace tavelin
