#pragma once

#include "runtime/display/Sprite.h"
#include "screens/table/TableContent.h"
#include "screens/table/TableTitleValue.h"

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
    /// Changes the cells that `tableContent` names, and leaves the others.
    void updateContent(const TableContent& tableContent);

private:
    void buildBoxes(QSizeF area, const TableTitleValue& titles, bool rtl);
    void applyContent();

    std::optional<TableContent> content_;
    std::vector<Ref<TableBox>> cells_;
};

} // namespace tavelin
