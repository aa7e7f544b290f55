#pragma once

#include "shell/containers/PageContainer.h"
#include "shell/containers/Transition.h"

namespace tavelin {

/// Brings its PageContainer to the page that was asked for last: plays the old page out, swaps
/// after a short pause, and plays the new one in. At home it rests hidden and empty.
class PageManager : public Transition {
public:
    PageManager();

    /// Lets pages with several frames play those instead of this clip's timeline.
    static void activatePageAnimation();
    void activateSwapBack() { container_->activateSwapBack(); }

    void setUp(std::shared_ptr<AppEvent> newEvent) { toEvent_ = std::move(newEvent); }
    const AppEvent& toEvent() const { return *toEvent_; }

private:
    void step();
    void swap();

    Ref<PageContainer> container_;
    std::shared_ptr<AppEvent> myCurrentEvent_ = std::make_shared<AppEvent>();
    std::shared_ptr<AppEvent> toEvent_ = myCurrentEvent_;
    bool waitingToLoad_ = false;
};

} // namespace tavelin
