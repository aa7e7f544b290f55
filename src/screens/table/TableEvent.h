#pragma once

#include "runtime/core/Event.h"

namespace tavelin {

/// A tap on a cell. Bubbles.
class TableEvent final : public Event {
public:
    static constexpr EventType TABLE_SELECTED = "TABLE_SELECTED";
    static constexpr EventType TABLE_CANNOT_BE_SELECT = "TABLE_CANNOT_BE_SELECT";

    TableEvent(EventType type, quint32 vid, quint32 hid, QString value = "")
        : Event(type, Bubbles::Yes), Vid(vid), Hid(hid), Value(std::move(value)) {}

    /// The row's id.
    quint32 Vid;
    /// The column's id.
    quint32 Hid;
    QString Value;
};

} // namespace tavelin
