#pragma once

#include "runtime/display/Stage.h"
#include "runtime/io/File.h"

#include <QImage>

namespace tavelin {

class ScreenShot {
public:
    /// Stretches that part of the stage to the output size, and saves it as a JPEG file.
    static QImage shot(const Stage& stage, const QRectF& captureRectangle, int outputWidth,
                       int outputHeight, const File& storeTarget);
};

} // namespace tavelin
