/*
 * Keeps one slot for each placed row, so that a row can leave the display and a new one can take
 * over its place without shifting its neighbours. drop records the size that placeOf and restack
 * go on using until refill puts a row back.
 */
#include "widgets/lists/RowStore.h"

#include "foundation/display/Obj.h"
#include "widgets/lists/LinkItemButtons.h"

namespace tavelin {

std::vector<Ref<LinkItem>> RowStore::shownRows() const {
    std::vector<Ref<LinkItem>> rows;
    for (const Slot& slot : slots_) {
        if (slot.row)
            rows.push_back(slot.row);
    }
    return rows;
}

QRectF RowStore::placeOf(int index) const {
    const Slot& slot = slots_.at(index);
    return {slot.position,
            slot.row ? QSizeF(slot.row->width(), slot.row->height()) : slot.lastSize};
}

void RowStore::append(const Ref<LinkItem>& row) {
    slots_.push_back(
        {row->visible() ? row : nullptr, row->position(), {row->width(), row->height()}});
}

void RowStore::drop(int index) {
    // Has to come before the slot is emptied; after that placeOf would only return the old
    // lastSize.
    slots_.at(index).lastSize = placeOf(index).size();
    const Ref<LinkItem> row = std::exchange(slots_[index].row, nullptr);
    row->setVisible(false);
    Obj::remove(row->myButtons_);
    Obj::remove(row);
}

void RowStore::refill(int index, const Ref<LinkItem>& row) {
    slots_.at(index).row = row;
    row->setPosition(slots_[index].position);
}

double RowStore::restack(const ListLayout& layout, double firstEdge) {
    double edge = firstEdge;
    for (int index = 0; index < size(); ++index) {
        Slot& slot = slots_[index];
        const QSizeF rowSize = placeOf(index).size();
        slot.position = layout.withAlong(slot.position, layout.rowAt(edge, rowSize));
        if (slot.row && layout.horizontal) {
            slot.row->setX(slot.position.x());
        } else if (slot.row) {
            // Only y changes, so a row that is slid aside stays aside.
            slot.row->setY(slot.position.y());
            if (slot.row->myButtons_)
                slot.row->myButtons_->setY(slot.position.y());
        }
        // Only the last row of a line moves the edge on. With one row to a line, sizes of 50 and
        // 70 and a gap of 10, the edges are 0, 60 and 140.
        if ((index + 1) % layout.perLine == 0)
            edge = layout.edgeAfter(edge, rowSize);
    }
    return edge;
}

} // namespace tavelin
