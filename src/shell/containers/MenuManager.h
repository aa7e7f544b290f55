#pragma once

#include "shell/containers/MenuContainer.h"
#include "shell/containers/Transition.h"

namespace tavelin {

/// Brings its MenuContainer to the menu of the page that was asked for last. Pages with the same
/// menu type share one menu.
class MenuManager : public Transition {
public:
    MenuManager();

    /// Lets menus with several frames play those instead of this clip's timeline.
    static void activatePageAnimation();

    /// Null stands for a page without a menu.
    void setUp(const std::shared_ptr<AppEventContent>& newEvent);

private:
    void step();

    Ref<MenuContainer> container_;
    std::shared_ptr<AppEventContent> myCurrentEvent_;
    std::shared_ptr<AppEventContent> toEvent_;
    bool leaving_ = false;
};

} // namespace tavelin
