#pragma once

#include "widgets/lists/FrameEase.h"
#include "widgets/lists/ListLayout.h"

namespace tavelin {

/// Winds an indicator on as a list is pulled past its start, and calls back once when the pointer
/// lets go of a pull as long as the indicator.
class PullToReload : public Object {
public:
    /// Puts the indicator, which is drawn about its centre, just before the start of `content`.
    PullToReload(Ref<MovieClip> indicator, Sprite& content, const ListLayout& layout,
                 Callback<> onReload);

    /// For every frame; `content` is the content's position on the list's axis.
    void follow(const ListLayout& layout, double content);

private:
    void reloadRequired(const Event& release);

    Ref<MovieClip> indicator_;
    Callback<> onReload_;
    FrameEase ease_;
    bool pulledFar_ = false;
};

} // namespace tavelin
