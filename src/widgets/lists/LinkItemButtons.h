#pragma once

#include "content/pages/LinkData.h"
#include "widgets/lists/FrameEase.h"

namespace tavelin {

/// The buttons that a list row uncovers as it slides aside. Its frames run from closed to open.
class LinkItemButtons : public MovieClip {
public:
    LinkItemButtons();

    virtual void setUp(const LinkData& linkData) { myLinkData = linkData; }
    /// How far the row is open, from 0 to 1 with either sign.
    void setAnimate(double precent) { frameEase.aimAt(precent, *this); }

protected:
    virtual void unLoad();
    virtual void animTimeLine() { frameEase.step(*this); }

    std::optional<LinkData> myLinkData;
    FrameEase frameEase;
};

} // namespace tavelin
