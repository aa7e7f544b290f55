#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QRectF>

namespace tavelin {

/// Listeners usually read the rectangles of StageManager instead of the one carried here, whose
/// corner is in stage units and whose size is in device pixels.
class StageManagerEvent final : public Event {
public:
    /// The measured size has changed, and the anchored elements stand in their new places.
    static constexpr EventType STAGE_RESIZED = "STAGE_RESIZED";
    /// A measurement is about to be taken, whatever comes of it; the size is not a number.
    static constexpr EventType STAGE_RESIZING = "STAGE_RESIZING";

    StageManagerEvent(EventType type, const QRectF& stageRect)
        : Event(type), stageRectangle(stageRect) {}

    QRectF stageRectangle;
};

class StageEventDispatcher final : public EventDispatcher {};

} // namespace tavelin
