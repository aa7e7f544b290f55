/*
 * Keeps the rows near the viewport built, and the rest only as places in the row store. On each
 * frame checkRows first lets moveWindow drop and rebuild known rows, then has buildLine add new
 * ones while the sensor is within reach, and asks the owner for more once the links run out. The
 * sensor is the shared cursor: createLinkOn and updateLinksPosition move it, and wantsMoreRows and
 * the background length are read from it.
 */
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "widgets/lists/DynamicLinks.h"
#include "widgets/lists/PullToReload.h"

// How a list builds, drops and rebuilds its rows. A row's `setUp` and every listener may set the
// list up again, so each loop holds the store that it began with and ends when that is replaced.

namespace tavelin {

bool DynamicLinks::showThempRemovedLink(const Ref<LinkItem>& row) {
    const int index = row->getIndex();
    if (row->visible() || index < 0 || index >= rows_->size() || rows_->rowAt(index))
        return false;
    // Marks the old row as dealt with. The display gets a new row from bringBack, and a second
    // call with the old one returns false.
    row->setVisible(true);
    bringBack(index);
    return true;
}

void DynamicLinks::updateLinksPosition() {
    if (!linksContainer_)
        return;
    const ListLayout shape = layout();
    // The sensor goes to the end of the restacked rows before the background is measured from it.
    linksSensor_->setPosition(shape.withAlong({}, rows_->restack(shape, firstEdge())));
    updateDynamicLinsBackGround();
}

// Rows of one line share the sensor's edge. With 3 per line, rows 0 and 1 leave the sensor alone
// and row 2 moves it on. `linkPerLine` must not be 0; buildLine passes at least 1.
void DynamicLinks::createLinkOn(LinkItem& newLink, Sprite& currentLinksSensor, int linkIndex,
                                int linkPerLine) {
    const ListLayout shape = layout();
    const QSizeF size(newLink.width(), newLink.height());
    const double edge = shape.along(currentLinksSensor.position());
    const double across = shape.across(linkIndex % linkPerLine, linkPerLine, size);
    newLink.setPosition(shape.withAlong({across, across}, shape.rowAt(edge, size)));
    if ((linkIndex + 1) % linkPerLine == 0)
        currentLinksSensor.setPosition(shape.withAlong({}, shape.edgeAfter(edge, size)));
}

void DynamicLinks::updateDynamicLinsBackGround() {
    const ListLayout shape = layout();
    const double pitch = shape.along(shape.pitch);
    double rowCount = length();
    // Only content that outgrows the area can be pulled.
    if (pullToReload_ && pitch > 0)
        rowCount = std::max(rowCount, 1 + std::ceil(shape.along(areaRect_.size()) / pitch));
    // With 11 links, 4 of them built and 3 per line, 7 / 3 rounds up to 3 lines to come.
    // `rowCount` is a double, so the division keeps its fraction.
    const double linesToCome = std::ceil((rowCount - rows_->size()) / shape.perLine);
    // The direction makes the length positive in a reverted list, where the sensor's position is
    // negative.
    const double builtLength = shape.along(linksSensor_->position()) * shape.direction();

    Graphics& background = linksContainer_->graphics();
    background.clear();
    background.fillRect(shape.span(builtLength + linesToCome * pitch), Qt::transparent);
}

void DynamicLinks::checkRows() {
    if (pullToReload_)
        pullToReload_->follow(layout(), contentPosition());
    const Ref<RowStore> rows = rows_;
    const int builtBefore = rows->size();
    moveWindow();
    while (rows == rows_ && rows->size() < length() && wantsMoreRows())
        buildLine();
    // New rows have their real sizes only now, so a row that was expected to be near may lie
    // outside the window.
    if (rows->size() != builtBefore)
        moveWindow();
    // Also true for a list without links, which therefore asks on its first check.
    if (rows == rows_ && rows->size() >= length() && wantsMoreRows())
        askForMore();
}

void DynamicLinks::moveWindow() {
    if (dynamicHeight_)
        return;
    const ListLayout shape = layout();
    const double content = contentPosition();
    const Ref<RowStore> rows = rows_;
    // Looking at every place is cheap, and right however far the content has jumped.
    for (int index = 0; index < rows->size() && rows == rows_; ++index) {
        // The place is read anew for each index, because a row brought back earlier in the loop
        // may have restacked the others.
        const bool kept = shape.keeps(rows->placeOf(index), content);
        if (kept && !rows->rowAt(index))
            bringBack(index);
        else if (!kept && rows->rowAt(index))
            rows->drop(index);
    }
}

// `buildingOver_` keeps the request from being repeated on every frame until addLink or setUp
// clears it. With dynamic height the distance does not count, so checkRows builds all rows in one
// go.
bool DynamicLinks::wantsMoreRows() const {
    return !buildingOver_ &&
           (dynamicHeight_ || layout().reaches(linksSensor_->boundsInParent(), contentPosition()));
}

void DynamicLinks::buildLine() {
    const Ref<RowStore> rows = rows_;
    const int count = std::max(1, howManyLinksGenerates());
    for (int built = 0; built < count && rows->size() < length(); ++built) {
        const int index = rows->size();
        const auto row = rowClass_->create<LinkItem>();
        row->setIndex(index);
        // A row that is probably far is not filled or added to the display. It only gives its
        // place a size, that of its symbol, until moveWindow brings it back.
        if (dynamicHeight_ || layout().isProbablyNear(index, contentPosition())) {
            linksContainer_->addChild(row)->setSize(areaRect_.width(), areaRect_.height());
            // Filled before it is placed, since its setUp may change the size that createLinkOn
            // reads.
            fill(*row, index);
            // The sensor and the record now belong to the new setup, so this row must not be
            // placed or stored.
            if (rows != rows_)
                return;
        } else {
            row->setVisible(false);
        }
        row->myLinkData = myPageData_->link1(index);
        createLinkOn(*row, *linksSensor_, index, count);
        rows->append(row);
    }
    updateDynamicLinsBackGround();
    if (placeholder_)
        placeholder_->setVisible(false);
    dispatchEvent(DynamicLinksEvent(DynamicLinksEvent::NEW_LINK_ITEM_ADDED));
}

void DynamicLinks::bringBack(int index) {
    const Ref<RowStore> rows = rows_;
    const auto row = linksContainer_->addChild(rowClass_->create<LinkItem>());
    row->setSize(areaRect_.width(), areaRect_.height());
    row->setIndex(index);
    // Stored before it is filled, so that a call to showThempRemovedLink during its setUp finds
    // the place taken and builds no second row.
    rows->refill(index, row);
    fill(*row, index);
    // The row has no position yet and may differ in size from the dropped one. The list's own
    // listener answers by restacking all rows.
    dispatchEvent(DynamicLinksEvent(UPDATE_LINKS_POSITION));
    dispatchEvent(DynamicLinksEvent(DynamicLinksEvent::NEW_LINK_ITEM_ADDED));
}

void DynamicLinks::fill(LinkItem& row, int index) {
    // A copy, as the row's setUp may lead to a new page record while it still reads this one.
    const LinkData link = myPageData_->link1(index);
    row.myLinkData.reset();
    // A row that cannot show its record must cost the list neither its place nor the other rows.
    if (const QString failure = failureOf([&] { row.setUp(link); }); !failure.isEmpty())
        Log::error(QStringLiteral("Row %1 of %2: %3").arg(index).arg(name(), failure));
    // Empty here means that the row chose no record of its own. A row whose setUp failed gets the
    // record too.
    if (!row.myLinkData)
        row.myLinkData = link;
}

void DynamicLinks::askForMore() {
    // Set before the request, because the owner may answer at once through addLink, which clears
    // it; set afterwards, it would block the new links.
    buildingOver_ = true;
    if (placeholder_) {
        const ListLayout shape = layout();
        // In a horizontal list, a placeholder 60 wide is moved on by 30 from the sensor, in the
        // direction in which the list grows.
        const double lead = horizontalMenu ? placeholder_->width() / 2 * shape.direction() : 0;
        linksContainer_->addChild(placeholder_)->setVisible(true);
        placeholder_->setPosition(
            shape.withAlong(shape.span(0).center(), shape.along(linksSensor_->position()) + lead));
    }
    // Comes last, since the answer may replace the content sprite and the placeholder used above.
    requestMore_();
}

} // namespace tavelin
