#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Stage.h"

namespace tavelin {

/// Detects horizontal swipes on the stage: to the left is "next", to the right "previous".
class MouseDrag {
public:
    /// `sens` is the slowest swipe, in units per millisecond. The first call starts listening.
    static void setUp(const Ref<Stage>& getStage, double sens = 0.7);
    static void reset();
    /// For swipes that end inside `rect` (in stage units), or anywhere without one. A pair that is
    /// registered already is replaced. The id is never used again.
    static quint32 addFunctions(const Callback<>& next_f, const Callback<>& preve_f,
                                const std::optional<QRectF>& rect);
    static void removeFunction(quint32 addFunctionId);
};

} // namespace tavelin
