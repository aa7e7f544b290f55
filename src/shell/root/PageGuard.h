#pragma once

#include "content/navigation/PageControllEvent.h"

namespace tavelin {

/// Holds page changes back for a page that must be asked first.
class PageGuard {
public:
    /// Replaces an earlier guard.
    void raise(const PageControllEvent& event);
    /// True while the guarding page is on the stage.
    bool isUp() const;

    /// True when the request must wait: it replaces the one held before, a back step that came with
    /// it is undone, and the page is asked. Otherwise a guard whose page has gone lapses.
    bool holds(AppEvent& request);
    /// Ends the guard and gives the held request, if any, with its back step taken again.
    std::shared_ptr<AppEvent> release();

private:
    Callback<AppEvent&> preventorFunction_;
    Weak<DisplayObject> preventorPage_;
    std::shared_ptr<AppEvent> preventedEvent_;
    bool prventedPageWasLastPage_ = false;
};

} // namespace tavelin
