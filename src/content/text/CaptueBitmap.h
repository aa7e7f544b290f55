#pragma once

#include "runtime/display/Bitmap.h"

namespace tavelin {

/// Pictures of display objects, `resolution` pixels to the unit and scaled back to cover the area
/// that they show. A picture's pixels go with it.
class CaptueBitmap {
public:
    /// Hides the object and covers its place with strips, drawn from its container and added to it.
    /// Answers the last strip.
    static Ref<Bitmap> captureBigTextFields(DisplayObject& CapturableArea, double resolution = 1);
    /// Shows the object again and removes its strips, along with those of any sibling whose name
    /// begins with its own.
    static void deleteCapturedBigText(DisplayObject& displayedObject);

    /// `area` of `source`, in the units of `source`, placed at the top left of that area.
    static Ref<Bitmap> captureArea(const DisplayObject& source, const QRectF& area,
                                   double resolution, QColor background = Qt::transparent);
    /// From the object's origin on.
    static Ref<Bitmap> capture(const DisplayObject& target, double resolution = 1);
    /// The object's bounds on black, placed where they lie in its parent.
    static Ref<Bitmap> capture2(const DisplayObject& target, double resolution = 1);
    /// The object's bounds without its rotation and scale, `moreWidth` wider and higher.
    static Ref<Bitmap> capture3(const DisplayObject& target, double resolution = 1,
                                double moreWidth = 0);
};

} // namespace tavelin
