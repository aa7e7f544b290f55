#pragma once

#include "runtime/display/DisplayObject.h"
#include "widgets/fields/PopMenuFields.h"
#include "widgets/popup/PopButtonData.h"

#include <algorithm>
#include <variant>

namespace tavelin {

/// A text is a button with that title, whose id is its position; the empty text is a spacer.
using PopButtonEntry = std::variant<QString, PopButtonData>;

/// What a dialog shows, from top to bottom: text, display object, form, buttons.
struct PopMenuContent {
    QString mainTXT;
    std::optional<PopMenuFields> fieldDatas;
    std::vector<PopButtonEntry> buttonList;
    /// Its origin goes on the dialog's centre line.
    Ref<DisplayObject> displayObject;
    /// The looks of the text entries, by position; the last one goes on for the rest.
    std::vector<int> buttonsInterface;
    /// When off, the content starts where the previous one was scrolled to.
    bool resetScroll = true;
    /// The main text is justified HTML.
    bool justify = false;

    bool haveField() const { return fieldDatas.has_value(); }
    int frameAt(std::size_t position) const {
        return buttonsInterface.empty()
                   ? 1
                   : buttonsInterface[std::min(position, buttonsInterface.size() - 1)];
    }
};

} // namespace tavelin
