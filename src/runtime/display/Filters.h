#pragma once

#include <QImage>

#include <array>

namespace tavelin {

/// Pixel filters that change a picture in place and keep its size. Any thread may use them.
class Filters {
public:
    /// Four rows (red, green, blue, alpha), each the weights of the old red, green, blue and alpha
    /// and an offset, on channels of 0 to 255 that are not premultiplied.
    using ColorMatrix = std::array<double, 20>;

    /// Runs a box of about `blurX` by `blurY` pixels (at most 255) over the picture `passes` times
    /// (at most 15). Edge pixels count as repeating outward. The cost does not grow with the box.
    static void blur(QImage& image, double blurX, double blurY, int passes = 1);
    static void applyColorMatrix(QImage& image, const ColorMatrix& matrix);
};

} // namespace tavelin
