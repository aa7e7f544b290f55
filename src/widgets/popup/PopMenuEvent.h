#pragma once

#include "runtime/core/Event.h"

#include <QVariantMap>

#include <optional>

namespace tavelin {

class PopMenuEvent : public Event {
public:
    /// The opening and the closing animation have ended.
    static constexpr EventType POP_SHOWS = "popMenuShows";
    static constexpr EventType POP_CLOSED = "popClosed";
    static constexpr EventType POP_BUTTON_SELECTED = "buttonSelecte";
    /// Bubbles from the content area when a clickable field is tapped.
    static constexpr EventType FIELD_SELECTED = "FIELD_SELECTED";

    /// A given map gets a note under the key "0", unless that holds a value.
    explicit PopMenuEvent(EventType type, QVariant ButtonID = 0,
                          const std::optional<QVariantMap>& enteredField = {},
                          QString ButtonTitle = {}, Bubbles bubble = Bubbles::No,
                          Ref<Object> ButtonData = nullptr);

    /// A tap gives the id as it is; the back key and the cancel control give it as text.
    QVariant buttonID;
    QString buttonTitle;
    Ref<Object> buttonData;
    /// The form's values by label.
    QVariantMap field;
};

} // namespace tavelin
