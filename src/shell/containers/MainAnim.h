#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// The main clip. Frame 1 is the closed look, its first label the home look and its second the look
/// of every other page. Each journey ends with a bubbling AppEvent::MAIN_ANIM_IS_READY, on the next
/// frame when the clip is there already.
class MainAnim : public MovieClip {
public:
    /// Raises a TextMessage when the symbol has fewer than two labels.
    MainAnim();
    /// The main clip of this run; empty when there is none.
    static Ref<MainAnim> ME();

    void goHome() { headFor(homeFrame_); }
    void goInternalPage(bool instantMove = false);
    /// False until it has been sent somewhere.
    bool isOpened() const { return target_ != 1; }

private:
    void headFor(int frame);
    void step();

    int homeFrame_;
    int internalFrame_;
    int target_ = 1;
    bool arrivalPending_ = false;
};

} // namespace tavelin
