/*
 * Lays out a grid of boxes from two lists of titles and fills its cells from a content list. The
 * constructor draws the background, then builds the boxes, applies the content and evens out the
 * title sizes, in that order. Boxes are built only there; later content changes go through
 * applyContent, which rewrites every cell by its row and column id.
 */
#include "screens/table/Table.h"

#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "screens/table/TableBox.h"
#include "screens/table/TableConstants.h"

namespace tavelin {

namespace {

/// How one side of the area is shared between the titles and the boxes that follow them.
struct Division {
    // The count must not be 0, which the constructor's checks for empty titles ensure. A length of
    // 650 with a fixed title of 150 and 4 boxes gives boxes of 125, and place 2 starts at 275.
    // With a fixed title of 0, title and boxes all get 130.
    Division(double length, double fixedTitle, std::size_t count)
        : title(fixedTitle == 0 ? length / double(count + 1) : fixedTitle),
          box((length - title) / double(count)) {}

    /// Place 0 is the title's.
    double start(std::size_t place) const { return place ? title + double(place - 1) * box : 0; }
    double length(std::size_t place) const { return place ? box : title; }

    double title;
    double box;
};

} // namespace

Table::Table(const QRectF& myAreaRectangle, const std::optional<TableTitleValue>& titleValues,
             std::optional<TableContent> contentValue, const TableOptions& options)
    : content_(std::move(contentValue)) {
    setPosition(myAreaRectangle.topLeft());
    graphics().fillRect(
        {{}, myAreaRectangle.size()},
        rgb(options.backGroundColor.value_or(TableConstants::settings().Color_backColor),
            options.transparent ? 0 : 1));

    if (!titleValues) {
        Log::debug("No title added");
    } else if (titleValues->VTitles().empty()) {
        Log::debug("No vertical title added");
    } else if (titleValues->HTitles().empty()) {
        Log::debug("No horizontal title added");
    } else {
        buildBoxes(myAreaRectangle.size(), *titleValues, options.rtl);
        applyContent();
        fitTitles();
        // The boxes take the language's font as they join the stage, which may fit otherwise.
        addEventListener(Event::ADDED_TO_STAGE, this, [this] {
            // Posted, not called at once, since the boxes set their own text again when they reach
            // the stage.
            EventLoop::post({this, &Table::fitTitles});
        });
    }
}

void Table::fitTitles() {
    // A row or a column of titles in several sizes reads as a hierarchy that is not there.
    for (const std::vector<Ref<TableBox>>& line : titles_)
        TableBox::fitTogether(line);
}

// Titles are not in this list, so their ids of 0 are never matched.
Ref<TableBox> Table::cellAt(quint32 vid, quint32 hid) const {
    for (const Ref<TableBox>& cell : cells_) {
        if (cell->vId() == vid && cell->hId() == hid)
            return cell;
    }
    return nullptr;
}

// Content without entries blanks every cell and gives it the default colour.
void Table::resetContent(TableContent tableContent) {
    content_ = std::move(tableContent);
    applyContent();
}

void Table::updateContent(const TableContent& tableContent) {
    TableContent merged = content_.value_or(TableContent());
    // An entry's colour is already settled, so an update meant for the text alone also replaces
    // the cell's colour.
    for (const ContentValue& entry : tableContent.contentList())
        merged.addData(entry.vid, entry.hid, entry.title, entry.color);
    resetContent(std::move(merged));
}

void Table::buildBoxes(QSizeF area, const TableTitleValue& titles, bool rtl) {
    const TableConstants& look = TableConstants::settings();
    const std::vector<TitleVal>& columns = titles.HTitles();
    const std::vector<TitleVal>& rows = titles.VTitles();
    const Division across(area.width(), look.fixW, columns.size());
    const Division down(area.height(), look.fixH, rows.size());

    const auto add = [&](std::size_t i, std::size_t j, quint32 color, const TableBoxOptions& kind) {
        auto box = addChild(make<TableBox>(across.length(i), down.length(j), color, kind));
        const double start = across.start(i);
        // From right to left, the start is measured from the right edge: in a width of 650, a box
        // of 125 that starts at 150 lands at x 375, beside a title at 500.
        box->setPosition({rtl ? area.width() - start - across.length(i) : start, down.start(j)});
        return box;
    };
    for (std::size_t j = 1; j <= rows.size(); ++j) {
        titles_[1].push_back(
            add(0, j, look.Color_VBackolor, {.Text = rows[j - 1].Title, .isTitle = true}));
    }
    for (std::size_t i = 1; i <= columns.size(); ++i) {
        titles_[0].push_back(
            add(i, 0, look.Color_HBackColor, {.Text = columns[i - 1].Title, .isTitle = true}));
        for (std::size_t j = 1; j <= rows.size(); ++j) {
            cells_.push_back(add(i, j, look.Color_backBoxColor,
                                 {.Vid = rows[j - 1].ID, .Hid = columns[i - 1].ID}));
        }
    }
}

void Table::applyContent() {
    // The content stays stored even when there are no cells to show it.
    if (!content_ || cells_.empty())
        return Log::debug("Cannot create contents");
    for (const Ref<TableBox>& cell : cells_) {
        const ContentValue* entry = content_->find(cell->vId(), cell->hId());
        cell->setText(entry ? entry->title : QString());
        cell->setColor(entry ? entry->color : TableConstants::settings().Color_backBoxColor);
    }
}

} // namespace tavelin
