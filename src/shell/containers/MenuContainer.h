#pragma once

#include "content/navigation/AppEventContent.h"
#include "shell/containers/ClipHolder.h"

namespace tavelin {

/// Holds the menu of the page that is shown, and tells the root when it comes and goes.
class MenuContainer : public ClipHolder {
public:
    /// Takes the menu off and, given an event, shows the one that its page names. A menu that
    /// cannot be built is logged and left out; an error in its `setUp` reaches the caller.
    void setUp(const AppEventContent* event = nullptr);
    bool thisPageHasMenu() const { return bool(held()); }
};

} // namespace tavelin
