/*
 * A tick box whose state is the visibility of its tick: data reads it, setData writes it, and
 * toggle flips it and then sends CHANGE, which setUp and update do not.
 */
#include "widgets/fields/PopFieldBoolean.h"

#include "runtime/display/MouseEvent.h"

namespace tavelin {

PopFieldBoolean::PopFieldBoolean(const QString& tagName, bool defaultState,
                                 PopFieldBooleanOptions options) {
    // With its children off, a click on the label or the tick counts as one on the field, where
    // toggle listens.
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &PopFieldBoolean::toggle);
    if (!tagName.isNull())
        setUp(tagName, defaultState, options);
}

void PopFieldBoolean::setUp(const QString& tagName, bool defaultState,
                            PopFieldBooleanOptions options) {
    title_ = tagName;
    tagTF = dress(tagName, options.isArabic, options.languageFrame, options.color);
    setData(defaultState);
}

void PopFieldBoolean::toggle() {
    setData(!data().toBool());
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace tavelin
