#include "screens/pages/FeedbackTablePage.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/navigation/History.h"
#include "content/navigation/TitleEvent.h"
#include "content/pages/Contents.h"
#include "screens/elements/FeedBackTable.h"
#include "screens/table/TableConstants.h"
#include "screens/table/TableEvent.h"
#include "survey/managers/Manager.h"
#include "widgets/popup/Hints.h"

namespace tavelin {

namespace {

void refuse() {
    Hints::show(Contents::lang().t["table_not_free"]);
}

} // namespace

FeedbackTablePage::FeedbackTablePage() : area_(getChildByName("area_mc")) {
    area_->setVisible(false);
}

void FeedbackTablePage::setUp(const PageData& pageData) {
    const Ref<TodoFormViewModel> todo = selectedTodo();
    if (!todo)
        return;
    dispatchEvent(TitleEvent(pageData.title + QStringLiteral(" \u2013 ") + todo->FormTitle));

    // These settings are shared, not the page's own, and are in place before the table is set up.
    TableConstants::settings().fontName = "B Yekan Bold";
    TableConstants::settings().contentFontName = "B Yekan";
    const QRectF page = Contents::config().pageRect();
    // The table gets what lies below the area's top: a page 1000 high with the area at 150 leaves
    // 850.
    const auto view = addChild(make<FeedBackTable>(page.width(), page.height() - area_->y()));
    view->setY(area_->y());
    view->setUp(todo, {.selectionColor = 0, .rightToLeft = Contents::lang().rtl()});

    if (!pageData.links2.empty()) {
        next_ = pageData.link2(0);
        offerChoice(*view, *todo);
    }
}

void FeedbackTablePage::offerChoice(FeedBackTable& view, const TodoFormViewModel& todo) {
    view.addEventListener(TableEvent::TABLE_SELECTED, this,
                          [this](const TableEvent& cell) { take(cell.Hid, cell.Vid); });
    view.addEventListener(TableEvent::TABLE_CANNOT_BE_SELECT, this, &refuse);

    // With several cells the choice is left to a tap; below this line there is one cell or none.
    if (view.tableContentsCount() > 1)
        return;
    if (view.tableContentsLeft() == 1) {
        const SamplingTableValue& only = *todo.SamplingTableModel->SamplingTableValues.front();
        take(quint32(only.x), quint32(only.y));
    } else {
        // Reached when the single cell is full and also when there are no cells, so the member is
        // not left on a page with nothing to choose.
        refuse();
        dispatchEvent(History::lastPage());
    }
}

void FeedbackTablePage::take(quint32 column, quint32 row) {
    // The cell goes into the form before the next page is opened.
    Manager::feedBackManager()->updateSamplingTable(column, row);
    dispatchEvent(AppEventContent(next_));
}

} // namespace tavelin
