#pragma once

#include "widgets/lists/LinkItem.h"
#include "widgets/lists/ListLayout.h"

namespace tavelin {

/// The rows of a list that have a place, in link order. Of a row that is out of the display only
/// its place and its last size are kept.
class RowStore : public Object {
public:
    int size() const { return int(slots_.size()); }
    /// Empty while the row is out of the display.
    const Ref<LinkItem>& rowAt(int index) const { return slots_.at(index).row; }
    std::vector<Ref<LinkItem>> shownRows() const;
    /// Where the list has put the row, however it may be slid.
    QRectF placeOf(int index) const;

    /// Takes the row's present position as its place. An invisible row is not kept.
    void append(const Ref<LinkItem>& row);
    /// Marks the row invisible and takes it, with its buttons, out of the display.
    void drop(int index);
    /// Puts a new row at the place of a dropped one.
    void refill(int index, const Ref<LinkItem>& row);

    /// Lines the rows up by their present sizes from `firstEdge` on, and answers the edge at which
    /// one more row would start.
    double restack(const ListLayout& layout, double firstEdge);

private:
    struct Slot {
        Ref<LinkItem> row;
        QPointF position;
        QSizeF lastSize;
    };

    std::vector<Slot> slots_;
};

} // namespace tavelin
