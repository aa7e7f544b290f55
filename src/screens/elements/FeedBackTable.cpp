/*
 * Shows a form's sampling table as a grid of counts and turns taps on it into events of its own.
 * `setUp` reads titles and cells from the model, builds a new `Table` and then marks the full
 * cells. A tap is looked up in the same model by column and row, so the ids given to the table
 * must agree with each cell's `x` and `y`. `setUp` has to come first, since the other methods use
 * the model and table that it stores.
 */
#include "screens/elements/FeedBackTable.h"

#include "content/shaping/UnicodeStatic.h"
#include "foundation/display/Obj.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/art/Theme.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "screens/table/Table.h"
#include "screens/table/TableBox.h"
#include "screens/table/TableConstants.h"
#include "screens/table/TableEvent.h"
#include "screens/table/TableTextField.h"
#include "survey/records/TodoFormViewModel.h"

#include <QScopedValueRollback>

namespace tavelin {

namespace {

constexpr double twoLineTitleRow = 80;
/// Between a full cell's mark and the cell's edges.
constexpr double markInset = 8;

/// Whether a column's title is too wide for the one line that the usual title row holds.
bool titlesWrap(const std::vector<TitleVal>& columns, double tableWidth) {
    const TableConstants& look = TableConstants::settings();
    const auto field = make<TableTextField>(0, look.titleFontSize, look.fontName);
    // Measures the converted text, as its width may differ from the raw title's. With a table 620
    // wide, `fixW` 100, 4 columns and a margin of 5, each title has (620 - 100) / 4 - 10 = 120.
    // Without columns the lambda never runs, so nothing is divided by zero.
    return std::any_of(columns.begin(), columns.end(), [&](const TitleVal& column) {
        field->setText(UnicodeStatic::convert(column.Title));
        const double room = (tableWidth - look.fixW) / double(columns.size()) - 2 * look.margin;
        // A title without a space has no place to wrap, so it does not ask for a higher row.
        return column.Title.contains(u' ') && field->textWidth() + TableBox::textPadding > room;
    });
}

TableTitleValue titlesOf(const SamplingTableFormViewModel& sampling) {
    TableTitleValue titles;
    for (quint32 row = 0; row < sampling.YAxis.size(); ++row)
        titles.addVerticalTitle(sampling.YAxis[row]->tableTitle(), row);
    for (quint32 column = 0; column < sampling.XAxis.size(); ++column)
        titles.addHorizontalTitle(sampling.XAxis[column]->tableTitle(), column);
    return titles;
}

// A cell whose check throws a `TextMessage` counts as not free and is logged, so that one bad cell
// does not keep the table from being built.
bool isFree(const SamplingTableValue& cell) {
    try {
        return cell.isItFreeToSelect();
    } catch (const TextMessage& reason) {
        Log::warning(QStringLiteral("Cell %1, %2: %3").arg(cell.x).arg(cell.y).arg(reason.text()));
        return false;
    }
}

} // namespace

void FeedBackTable::setUp(const Ref<TodoFormViewModel>& todoModel,
                          const FeedBackTableOptions& options) {
    options_ = options;
    Obj::remove(table_);
    todo_ = todoModel;

    const TableTitleValue titles = titlesOf(*todo_->SamplingTableModel);
    TableConstants& look = TableConstants::settings();
    // `look` is shared by all tables. The higher title row has to last while `Table` is made
    // below, and the old value returns on every way out of this method.
    const QScopedValueRollback usualTitleRow(look.fixH);
    if (look.fixH != 0 && titlesWrap(titles.HTitles(), size_.width()))
        look.fixH = std::max(look.fixH, twoLineTitleRow);

    // Centred on x = 0 with its top at y = 0: a width of 600 runs from -300 to 300.
    table_ = make<Table>(QRectF({-size_.width() / 2, 0}, size_), titles, readCells(),
                         TableOptions{.rtl = options_.rightToLeft, .transparent = true});
    table_->addEventListener(TableEvent::TABLE_SELECTED, this, &FeedBackTable::cellTapped);
    addChild(table_);
    markFullCells();
}

void FeedBackTable::markFullCells() {
    // Not by its numbers alone: its text is quiet, and it carries a mark.
    const quint32 quiet = service<Theme>().color("quiet").value_or(Qt::gray).rgb() & 0xFFFFFF;
    for (const Ref<SamplingTableValue>& cell : todo_->SamplingTableModel->SamplingTableValues) {
        if (cell->leftForms() > 0)
            continue;
        // The row comes first, here as in `addData`: `y` is the row and `x` the column.
        const Ref<TableBox> box = table_->cellAt(quint32(cell->y), quint32(cell->x));
        if (!box)
            continue;
        box->setTextColor(quiet);
        const auto mark = box->addChild(ArtLibrary::create<MovieClip>("FullCellMark"));
        mark->setName(QStringLiteral("full_mc"));
        const double width = box->width();
        const double side = mark->width();
        // The mark stands in the corner where reading starts. From right to left, a box 100 wide
        // and a mark 20 wide give x = 100 - 20 - 8 = 72.
        mark->setPosition({options_.rightToLeft ? width - side - markInset : markInset, markInset});
    }
}

TableContent FeedBackTable::readCells() {
    TableContent content;
    // Starts from zero because `setUp` can run again with another model.
    tableContentsCount_ = tableContentsLeft_ = 0;
    for (const Ref<SamplingTableValue>& cell : todo_->SamplingTableModel->SamplingTableValues) {
        content.addData(quint32(cell->y), quint32(cell->x), cell->countText());
        ++tableContentsCount_;
        if (isFree(*cell))
            ++tableContentsLeft_;
    }
    return content;
}

void FeedBackTable::cellTapped(TableEvent& event) {
    // The inner table's event ends here; listeners of this object get the new event dispatched
    // below.
    event.stopImmediatePropagation();
    // Without a listener for selection, a tap on a full cell is not reported either.
    if (!hasEventListener(TableEvent::TABLE_SELECTED))
        return;
    for (const Ref<SamplingTableValue>& cell : todo_->SamplingTableModel->SamplingTableValues) {
        if (quint32(cell->x) != event.Hid || quint32(cell->y) != event.Vid)
            continue;
        const bool isOpen = cell->leftForms() > 0;
        // Set before the dispatch so that listeners can already read it. A tap on a full cell
        // keeps the earlier selection.
        if (isOpen)
            selectedTableValue = {cell->x, cell->y};
        dispatchEvent(
            TableEvent(isOpen ? TableEvent::TABLE_SELECTED : TableEvent::TABLE_CANNOT_BE_SELECT,
                       event.Vid, event.Hid));
        return;
    }
    Log::debug("You cannot select this part");
}

} // namespace tavelin
