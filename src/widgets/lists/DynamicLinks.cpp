/*
 * Sets a list up from its drawing and its page record, and keeps its measures. The constructor
 * takes sizes and classes from the samples and then empties the drawing. Each setUp makes a new
 * row store, content sprite and sensor, and buildContent shows them and starts checkRows on every
 * frame. The sensor marks where the next row goes, and firstEdge gives its starting place. With no
 * links and a clip for that case, the content sprite stays without a parent, which addLink later
 * reads as a sign to start over.
 */
#include "widgets/lists/DynamicLinks.h"

#include "foundation/display/Obj.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "widgets/lists/DynamicLinksNoList.h"
#include "widgets/lists/LinkItemButtons.h"

namespace tavelin {

namespace {

constexpr double sensorThickness = 2;

// Rows and buttons are created from the class of their sample, so a sample without one cannot
// serve and raises an error.
const Class* classOf(const Ref<DisplayObject>& sample) {
    if (const Class* found = Obj::getObjectClass(sample))
        return found;
    throw TextMessage(QStringLiteral("The sample %1 needs a symbol").arg(sample->name()));
}

} // namespace

DynamicLinks::Settings& DynamicLinks::settings() {
    return service<Settings>();
}

// The member initialisers have measured the area and its direction by now, so the body may take
// the drawing apart. A drawing 300 wide whose left edge is at -200 counts as reverted, because
// -200 is below -150.
DynamicLinks::DynamicLinks() : noLinksClip_(Obj::getAllChilds("no_link_mc", this, true).front()) {
    if (!noLinksClip_)
        noLinksClip_ = Obj::findThisClass<DynamicLinksNoList>(this, true);
    const auto sample = Obj::findThisClass<LinkItem>(this, true);
    if (!sample)
        throw TextMessage("Dynamic manu class shouldent be empty of linkItem!");
    sampleSize_ = {sample->width(), sample->height()};
    linkItemWidth = sample->width();
    rowClass_ = classOf(sample);

    if (const auto buttons = Obj::findThisClass<LinkItemButtons>(this, true)) {
        buttonsClass_ = classOf(buttons);
        linkItemButtonsWidth = buttons->width();
        // Listens only when the drawing holds a buttons sample. The direction is checked at each
        // press, as the owner may set `horizontalMenu` after construction.
        addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
            if (!horizontalMenu && linksContainer_)
                slider_.controllMouseSlide(*rows_, *linksContainer_);
        });
    }
    // Comes after all measuring. The clip for an empty list outlives it through `noLinksClip_`.
    removeChildren();
    addEventListener(UPDATE_LINKS_POSITION, this, [this](Event& event) {
        // The event bubbles, so without this a list around this one would restack for a row that
        // is not its own.
        event.stopImmediatePropagation();
        updateLinksPosition();
    });
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DynamicLinks::unLoad);
}

DynamicLinks::~DynamicLinks() = default;

void DynamicLinks::setUp(const PageData& pageData) {
    // Must come before the record is replaced, since the scroll position is kept by page id.
    savePosition();
    myPageData_ = pageData;
    // A new store also tells a build loop still running on the old one to stop.
    rows_ = make<RowStore>();
    removeChildren();
    linkScroller_ = nullptr;
    pullToReload_ = nullptr;
    buildingOver_ = false;

    const ListLayout shape = layout();
    linksContainer_ = make<Sprite>();
    linksContainer_->setPosition(shape.withAlong(
        {revertedX_ ? areaRect_.right() : areaRect_.left(), 0}, shape.restingPosition()));
    // Added first, so the header and the rows lie above the buttons.
    buttonsContainer_ = linksContainer_->addChild(make<Sprite>());
    if (header_) {
        // In a reverted list the header ends at the content's origin instead of starting there:
        // one 80 high stands at -80.
        linksContainer_->addChild(header_)->setPosition(
            {revertedX_ ? -header_->width() : 0, revertedY_ ? -header_->height() : 0});
    }
    linksSensor_ = linksContainer_->addChild(make<Sprite>());
    linksSensor_->setPosition(shape.withAlong({}, firstEdge()));
    linksSensor_->graphics().fillRect(shape.span(sensorThickness), Qt::transparent);
    linksSensor_->setMouseEnabled(false);

    if (length() == 0 && noLinksClip_)
        addChild(noLinksClip_);
    else
        buildContent();
}

void DynamicLinks::update(const PageData& pageData) {
    if (!myPageData_ || int(pageData.links1.size()) != length())
        return setUp(pageData);
    myPageData_ = pageData;
    for (const Ref<LinkItem>& row : rows_->shownRows()) {
        // Filling a row may set the list up again. The old rows are then not in the new content
        // sprite and are passed over. Dropped rows need nothing, because they read the new record
        // when they are rebuilt.
        if (linksContainer_->contains(row))
            fill(*row, row->getIndex());
    }
}

double DynamicLinks::height() const {
    if (!dynamicHeight_ || !linksContainer_)
        return areaRect_.height();
    QRectF content = linksContainer_->graphics().bounds();
    for (const Ref<DisplayObject>& child : linksContainer_->childView()) {
        // The sensor lies where the next row would start and would make the list look longer than
        // its rows.
        if (child != linksSensor_)
            content |= child->boundsInParent();
    }
    return std::max(content.height(), areaRect_.height());
}

void DynamicLinks::chageHeight(double newValue) {
    // An area that grows upwards keeps its lower edge at 0: a height of 300 puts the top at -300.
    if (revertedY_)
        areaRect_.moveTop(-newValue);
    areaRect_.setHeight(newValue);
}

void DynamicLinks::changeDeltaXY(double pageDeltaX, double pageDeltaY) {
    if (!std::isnan(pageDeltaX))
        myDeltaX = pageDeltaX;
    if (!std::isnan(pageDeltaY))
        myDeltaY = pageDeltaY;
}

void DynamicLinks::addFirstDisplayElemntForTheList(Ref<DisplayObject> firstElement) {
    header_ = std::move(firstElement);
}

void DynamicLinks::canGetMore(Callback<> youCanRequestForMore, Ref<DisplayObject> preLoaderObject) {
    requestMore_ = std::move(youCanRequestForMore);
    placeholder_ = std::move(preLoaderObject);
}

void DynamicLinks::addLink(std::vector<LinkData> listOfLinks) {
    // Asks for the record first, because there is no content sprite before the first setUp.
    const bool showsNoLinks = myPageData_ && !linksContainer_->parent();
    std::vector<LinkData>& links = required(myPageData_, "The list's page record").links1;
    std::move(listOfLinks.begin(), listOfLinks.end(), std::back_inserter(links));
    if (showsNoLinks)
        return setUp(*myPageData_);
    // Lets checkRows build again and, later, ask again. The listener is added here too because
    // leaving the stage removes it.
    buildingOver_ = false;
    addEventListener(Event::ENTER_FRAME, this, &DynamicLinks::checkRows);
}

void DynamicLinks::noMoreLinks() {
    // The placeholder has to be hidden while the list still holds it; the next call lets go of it.
    if (placeholder_)
        placeholder_->setVisible(false);
    canGetMore({}, nullptr);
}

// Put together anew on each call, so a changed gap or area counts at once. `pitch` comes from the
// sample and the shared gaps, `gap` from this list's own. `perLine` is at least 1, as it is used
// as a divisor.
ListLayout DynamicLinks::layout() const {
    return {.area = areaRect_,
            .horizontal = horizontalMenu,
            .revertedX = revertedX_,
            .revertedY = revertedY_,
            .revertedByDrawing = revertedByDrawing_,
            .perLine = std::max(1, iconsPerLine),
            .gap = horizontalMenu ? myDeltaX : myDeltaY,
            .pitch = getLinkItemsSize().size()};
}

double DynamicLinks::contentPosition() const {
    return horizontalMenu ? linksContainer_->x() : linksContainer_->y();
}

// With a header 80 high and a gap of 20, the first row of a vertical list starts at 100, or at
// -100 when it is reverted.
double DynamicLinks::firstEdge() const {
    const ListLayout shape = layout();
    const QSizeF header = header_ ? QSizeF(header_->width(), header_->height()) : QSizeF(0, 0);
    return shape.along(header) * shape.direction() + shape.along(QPointF(myDeltaX0(), myDeltaY0()));
}

void DynamicLinks::buildContent() {
    const ListLayout shape = layout();
    linksContainer_->graphics().fillRect(shape.span(shape.along(areaRect_.size())),
                                         Qt::transparent);
    const Ref<Sprite> content = addChild(linksContainer_);
    addEventListener(Event::ENTER_FRAME, this, &DynamicLinks::checkRows);
    checkRows();
    // The owner may have answered the request for more by setting the list up again.
    if (!dynamicHeight_ && content == linksContainer_)
        addScroller();
}

// Stops the work on each frame while the list is off the stage; setUp or addLink starts it again.
void DynamicLinks::unLoad() {
    savePosition();
    removeEventListener(Event::ENTER_FRAME, this, &DynamicLinks::checkRows);
    pullToReload_ = nullptr;
}

} // namespace tavelin
