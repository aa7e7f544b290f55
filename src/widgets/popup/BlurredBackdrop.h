#pragma once

#include "runtime/display/Bitmap.h"

namespace tavelin {

/// A small blurred picture of the screen, stretched to cover it.
class BlurredBackdrop : public Bitmap {
public:
    /// For every frame in which `dialog` shows. Takes a new picture, without the dialog, at every
    /// fifth call and whenever the backdrop's parent has moved on the screen.
    void refresh(DisplayObject& dialog);
    /// Lets go of the picture; the next refresh takes a new one.
    void discard();

private:
    void capture(DisplayObject& dialog, QSizeF screen);

    int calls_ = 0;
};

} // namespace tavelin
