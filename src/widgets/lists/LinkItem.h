#pragma once

#include "content/pages/LinkData.h"
#include "widgets/lists/FrameEase.h"

namespace tavelin {

class Image;
class LinkItemButtons;
class TextParag;
class TitleText;

struct LinkItemOptions {
    /// The row's children take taps themselves.
    bool mouseChildAccept = false;
    /// Looks for `myImage`, `myTitle` and `myParag`.
    bool searchForElements = true;
};

/// Base of the rows of a DynamicLinks. A tap sends the page-change event for the row's link, or
/// opens its web or mail address.
///
/// A row class overrides `setUp` to show the link's model object, and `height` when its drawing
/// differs from the room it takes. It keeps no state worth saving: a row that scrolls far out of
/// sight is destroyed, and made anew when it comes back.
class LinkItem : public MovieClip {
public:
    struct Settings {
        /// Justifies the text of `myParag`.
        bool alignVariabel = false;
    };
    static Settings& settings();

    explicit LinkItem(const LinkItemOptions& options = {});

    /// An override need not set `myLinkData`; the list does so afterwards.
    virtual void setUp(const LinkData& linkData);
    /// The size of the list's area.
    virtual void setSize(double Width, double Height);
    virtual void setIndex(int index) { myIndex_ = index; }
    int getIndex() const { return myIndex_; }

    /// The first value that each gets is where the row rests.
    void setX(double x) override;
    void setY(double y) override;

    /// Moves the row by `precent` (held within -1 and 1) of `deltaW` from where it rests.
    virtual void slideHorizontal(double precent = 0, double deltaW = 0, bool animateIt = false);
    /// Raises a TextMessage: rows slide sideways only.
    virtual void slideVertical(double precent, double deltaH = 0);

    /// What a tap does.
    virtual void imSelected();

    std::optional<LinkData> myLinkData;

protected:
    virtual void activateClick();
    virtual void stopClickAcceptingAfterScroll();
    virtual void startClckAcceptingAfterScroll();
    virtual void setAnim(double precent);
    virtual void animate() { frameEase.step(*this); }
    virtual void unLoadTheAnimation();
    virtual void animateSliding();

    Ref<Image> myImage;
    Ref<TitleText> myTitle;
    Ref<TextParag> myParag;
    double myParentWidth = NaN;
    double myParentHeight = NaN;
    FrameEase frameEase;
    bool animatorActivated = false;
    bool slideAnimationActivated = false;

private:
    friend class RowSlider;
    friend class RowStore;

    void acceptClicks();
    bool isSlidAside() const;

    /// Where the row rests, and where it is heading.
    double X0_ = NaN;
    double Y0_ = NaN;
    double Xn_ = NaN;
    double Yn_ = NaN;
    int myIndex_ = 0;
    Ref<LinkItemButtons> myButtons_;
    /// While the row waits for the release that ends a scroll inside it.
    Weak<Stage> stage_;
};

} // namespace tavelin
