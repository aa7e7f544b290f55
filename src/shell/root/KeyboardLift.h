#pragma once

#include "runtime/display/Sprite.h"

namespace tavelin {

class FarsiInputCorrectionEvent;

/// Moves the application up while the soft keyboard would hide the field that is being edited, and
/// covers the room that this leaves below it.
class KeyboardLift : public Object {
public:
    /// `root` must be on the stage.
    explicit KeyboardLift(const Ref<DisplayObjectContainer>& root);

private:
    void checkFocusedItem(FarsiInputCorrectionEvent& event);
    void noFocusedText();

    Weak<DisplayObjectContainer> root_;
    Ref<Sprite> stageMask_ = make<Sprite>();
};

} // namespace tavelin
