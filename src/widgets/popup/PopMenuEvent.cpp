/*
 * Fills a popup event from its parts; an absent form map becomes an empty one.
 */
#include "widgets/popup/PopMenuEvent.h"

namespace tavelin {

PopMenuEvent::PopMenuEvent(EventType type, QVariant ButtonID,
                           const std::optional<QVariantMap>& enteredField, QString ButtonTitle,
                           Bubbles bubble, Ref<Object> ButtonData)
    : Event(type, bubble),
      buttonID(std::move(ButtonID)),
      buttonTitle(std::move(ButtonTitle)),
      buttonData(std::move(ButtonData)),
      field(enteredField.value_or(QVariantMap())) {
    // A missing key and one that holds an invalid QVariant look alike here, and insert replaces
    // either.
    if (enteredField && !field.value("0").isValid())
        field.insert("0", QStringLiteral("PopMenuFields on PopMenuEvents are no longer an Array"));
}

} // namespace tavelin
