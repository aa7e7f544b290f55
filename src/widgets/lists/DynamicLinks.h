#pragma once

#include "content/pages/DisplayPageInterface.h"
#include "widgets/lists/DynamicLinksEvent.h"
#include "widgets/lists/RowSlider.h"

namespace tavelin {

class PullToReload;
class ScrollKV;

/// The list view: one row for each link in a page record's `links1`. Rows are built as they come
/// near and destroyed when they are far, and each page id keeps its scroll position for the run.
/// Taps bubble out of it as the rows' page-change events.
///
/// Its drawing is only measured. The bounds are the viewport; the first LinkItem is the sample of
/// every row; `no_link_mc` shows while there are no links; a LinkItemButtons makes the rows slide.
/// A drawing that lies mostly above, or left of, its origin grows that way.
class DynamicLinks : public MovieClip, public DisplayPageInterface, private RowSlider::List {
public:
    static constexpr EventType UPDATE_LINKS_POSITION = DynamicLinksEvent::UPDATE_LINKS_POSITION;
    static constexpr EventType RELOAD_REQUIRED = DynamicLinksEvent::RELOAD_REQUIRED;

    struct Settings {
        /// The gaps between rows that a new list starts with.
        double deltaX = 20;
        double deltaY = 20;
        /// The gap before the first row, in gaps.
        unsigned menuFirstPosition = 1;
    };
    static Settings& settings();

    DynamicLinks();
    ~DynamicLinks() override;

    /// Starts over with new rows.
    void setUp(const PageData& pageData) override;
    /// Fills the present rows again; with another number of links it is `setUp`.
    void update(const PageData& pageData);
    const std::optional<PageData>& pageData() const { return myPageData_; }
    int length() const { return myPageData_ ? int(myPageData_->links1.size()) : 0; }

    /// Builds a row that was dropped anew; false when it is in the display.
    bool showThempRemovedLink(const Ref<LinkItem>& row);
    /// Lines the rows up by their present sizes.
    void updateLinksPosition();

    // The area. The scroller takes a new size at the next `setUp`.

    double width() const override { return areaRect_.width(); }
    double height() const override;
    void setWidth(double width) override { areaRect_.setWidth(width); }
    void setHeight(double height) override { chageHeight(height); }
    void chageHeight(double newValue);

    // Layout, to be chosen before `setUp`.

    /// Builds every row at once and grows to hold them, for a list inside other scrolled content.
    void set_dynamicHeigh(bool status = true) { dynamicHeight_ = status; }
    void setFadeScroll(bool on) { fadeScroll_ = on; }
    void setRevertList(bool on) { revertedX_ = revertedY_ = on; }
    void setRevertListX(bool on) { revertedX_ = on; }
    void setRevertListY(bool on) { revertedY_ = on; }
    /// NaN leaves a gap as it is.
    void changeDeltaXY(double pageDeltaX = NaN, double pageDeltaY = NaN);
    /// A header that scrolls with the rows.
    void addFirstDisplayElemntForTheList(Ref<DisplayObject> firstElement = nullptr);

    /// The gaps before the first row.
    double myDeltaX0() const { return myDeltaX * MenuDirectionX() * settings().menuFirstPosition; }
    double myDeltaY0() const { return myDeltaY * MenuDirectionY() * settings().menuFirstPosition; }
    /// The sample row with the shared gaps.
    double linkItemWidths() const { return sampleSize_.width() + settings().deltaX; }
    double linkItemHeight() const { return sampleSize_.height() + settings().deltaY; }
    QRectF getLinkItemsSize() const { return {0, 0, linkItemWidths(), linkItemHeight()}; }

    // Scrolling. The speed and the freeze also hold for every later `setUp`.

    void activateAtoScroll(double scrollSpeed = 0);
    void freezeScroll(bool status = true);
    /// Holds the content that far from the area's corner.
    void lockScroll(double X = 0, double Y = 0);
    void scrollReset();
    void setAbsolutePose(double X = NaN, double Y = NaN);
    QPointF getAbsolutePose() const;
    /// These raise a RuntimeError before the first `setUp`.
    double getScrollPositionX() const { return linksContainer_->x(); }
    double getScrollPositionY() const { return linksContainer_->y(); }

    // Paging and reloading.

    /// When the links run out, the list shows `preLoaderObject` and calls; the owner answers with
    /// `addLink` or `noMoreLinks`. To be given before `setUp`.
    void canGetMore(Callback<> youCanRequestForMore, Ref<DisplayObject> preLoaderObject);
    void addLink(std::vector<LinkData> listOfLinks);
    void noMoreLinks();
    /// A pull past the start plays `reloadMC` and ends in RELOAD_REQUIRED. To be given again after
    /// each `setUp`.
    void addReloadFeature(const Ref<MovieClip>& reloadMC);

    bool horizontalMenu = false;
    int iconsPerLine = 1;
    /// A horizontal list comes to rest on whole rows.
    bool showStepByStep = false;
    /// Takes part in the scroll hint; `forseScrollEffect` gives it in any case.
    bool acceptAnimation = true;
    bool forseScrollEffect = false;
    double myDeltaX = settings().deltaX;
    double myDeltaY = settings().deltaY;
    /// Of the samples in the drawing.
    double linkItemWidth = NaN;
    double linkItemButtonsWidth = NaN;

protected:
    int MenuDirectionX() const { return revertedX_ ? -1 : 1; }
    int MenuDirectionY() const { return revertedY_ ? -1 : 1; }
    int MenuDirection() const { return revertedX_ || revertedY_ ? -1 : 1; }

    /// How many rows one build step makes.
    virtual int howManyLinksGenerates() const { return std::max(1, iconsPerLine); }
    /// Places a new row at the sensor, and moves the sensor on when the row ends its line.
    virtual void createLinkOn(LinkItem& newLink, Sprite& currentLinksSensor, int linkIndex,
                              int linkPerLine);
    /// Gives the content its full length, counting the rows that are not built yet.
    virtual void updateDynamicLinsBackGround();

private:
    ListLayout layout() const;
    double contentPosition() const;
    double firstEdge() const;
    void buildContent();
    void unLoad();

    // In DynamicLinksRows.cpp.
    void checkRows();
    void moveWindow();
    bool wantsMoreRows() const;
    void buildLine();
    void bringBack(int index);
    void fill(LinkItem& row, int index);
    void askForMore();

    // In DynamicLinksScrolling.cpp.
    void addScroller();
    void savePosition();
    void restorePosition();
    Ref<LinkItemButtons> addButtonsFor(int index) override;
    double buttonsWidth() const override { return linkItemButtonsWidth; }
    bool yieldToSlide() override;

    // What the drawing gave.
    QRectF areaRect_ = localBounds();
    QSizeF sampleSize_;
    const Class* rowClass_ = nullptr;
    const Class* buttonsClass_ = nullptr;
    Ref<DisplayObject> noLinksClip_;
    bool revertedX_ = areaRect_.left() < -areaRect_.width() / 2;
    bool revertedY_ = areaRect_.top() < -areaRect_.height() / 2;
    bool revertedByDrawing_ = revertedX_ || revertedY_;

    // What the owner asked for.
    bool dynamicHeight_ = false;
    bool fadeScroll_ = false;
    bool frozen_ = false;
    double autoScrollSpeed_ = 0;
    Ref<DisplayObject> header_;
    Ref<DisplayObject> placeholder_;
    Callback<> requestMore_;

    // Made anew by each `setUp`.
    std::optional<PageData> myPageData_;
    Ref<RowStore> rows_ = make<RowStore>();
    Ref<Sprite> linksContainer_;
    Ref<Sprite> buttonsContainer_;
    /// An unseen strip at the place of the next row to build.
    Ref<Sprite> linksSensor_;
    Ref<ScrollKV> linkScroller_;
    Ref<PullToReload> pullToReload_;
    bool buildingOver_ = false;

    RowSlider slider_{*this};
};

} // namespace tavelin
