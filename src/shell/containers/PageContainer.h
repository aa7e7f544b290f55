#pragma once

#include "content/navigation/AppEvent.h"
#include "shell/containers/ClipHolder.h"

namespace tavelin {

class ScrollKV;

/// Holds the page that is shown.
class PageContainer : public ClipHolder {
public:
    /// Takes the page off and, given an event, shows the one that its type names, if any. A
    /// RuntimeError in the page's `setUp` is logged and the page stays as far as it was built.
    void setUp(const AppEvent* event = nullptr);
    /// From now on a swipe to the right over the page goes back.
    void activateSwapBack();

private:
    void wrapInScroller(const PageData& pageData);
    void tellPageOfMenu();
    void swipedBack();

    Ref<ScrollKV> scroller_;
};

} // namespace tavelin
