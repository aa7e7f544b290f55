#pragma once

#include "runtime/display/Sprite.h"
#include "screens/table/TableContent.h"
#include "screens/table/TableTitleValue.h"

#include <array>

namespace tavelin {

class TableBox;

struct TableOptions {
    /// By default that of TableConstants.
    std::optional<quint32> backGroundColor;
    /// The title column stands at the right, and the columns follow leftwards.
    bool rtl = true;
    /// The background is unseen, but still takes the pointer.
    bool transparent = false;
};

/// A title row, a title column and a box for each pair of them, filling a rectangle. Without rows
/// or without columns it is only its background. A tapped cell's TableEvent bubbles through it.
class Table final : public Sprite {
public:
    Table(const QRectF& myAreaRectangle, const std::optional<TableTitleValue>& titleValues,
          std::optional<TableContent> contentValue, const TableOptions& options = {});

    void resetContent(TableContent tableContent = {});
    /// Empty when the table has no such cell.
    Ref<TableBox> cellAt(quint32 vid, quint32 hid) const;
    /// Changes the cells that `tableContent` names, and leaves the others.
    void updateContent(const TableContent& tableContent);

private:
    void buildBoxes(QSizeF area, const TableTitleValue& titles, bool rtl);
    void applyContent();
    void fitTitles();

    std::optional<TableContent> content_;
    std::vector<Ref<TableBox>> cells_;
    /// The title row, and the title column.
    std::array<std::vector<Ref<TableBox>>, 2> titles_;
};

} // namespace tavelin
