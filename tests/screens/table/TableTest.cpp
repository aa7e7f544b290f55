/*
 * Checks the geometry, colours, tap events and text fitting of a table on the stage. A test fills
 * a TableContent by row and column id, lets build() lay it out under fixed titles, then finds
 * boxes by their text or samples pixels by stage coordinates. With the default settings the title
 * column is 150 wide and the title row 50 high, which leaves cells of 100 by 100 in the 450 by 250
 * area.
 */
#include "screens/table/Table.h"

#include "runtime/core/Errors.h"
#include "runtime/text/TextField.h"
#include "screens/table/TableBox.h"
#include "screens/table/TableConstants.h"
#include "screens/table/TableEvent.h"
#include "support/Printers.h"
#include "support/StageTest.h"

namespace tavelin {

namespace {

class TableTest : public StageTest {
protected:
    /// Rows 10 and 20, and columns 1 to 3, in 450 by 250.
    Ref<Table> build(const TableContent& content = {}, const TableOptions& options = {}) {
        TableTitleValue titles;
        for (const quint32 id : {10, 20})
            titles.addVerticalTitle(QStringLiteral("r%1").arg(id), id);
        for (const quint32 id : {1, 2, 3})
            titles.addHorizontalTitle(QStringLiteral("c%1").arg(id), id);
        // The former table has to go first, as box() searches by text and could otherwise find a
        // box of the old one.
        stage()->removeChildren();
        return stage()->addChild(make<Table>(QRectF(0, 0, 450, 250), titles, content, options));
    }
    // Gives the first match, or null when no box has the text, so a test can also use it to ask
    // whether a text is shown.
    Ref<TableBox> box(const QString& text) {
        for (const Ref<TableBox>& each : findAll<TableBox>()) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }
    static Ref<TextField> fieldOf(const Ref<TableBox>& box) {
        return box->getChildAt(0).as<TextField>();
    }
};

TEST_F(TableTest, LaysItsBoxesOutInEitherDirection) {
    TableContent content;
    content.addData(20, 3, "last");
    build(content);
    // Two row titles, three column titles and 2 x 3 cells make 11: a cell without data has a box
    // too, the corner between the titles has none.
    EXPECT_EQ(findAll<TableBox>().size(), 11u);
    EXPECT_EQ(box("r20")->getBounds(), QRectF(300, 150, 150, 100));
    EXPECT_EQ(box("c1")->getBounds(), QRectF(200, 0, 100, 50));
    // Columns run from the right by default, so column 3 starts at 450 - 150 - 3 x 100 = 0, and
    // row 20 at 50 + 100 = 150.
    EXPECT_EQ(box("last")->getBounds(), QRectF(0, 150, 100, 100));

    build(content, {.rtl = false});
    EXPECT_EQ(box("r10")->getBounds(), QRectF(0, 50, 150, 100));
    EXPECT_EQ(box("last")->getBounds(), QRectF(350, 150, 100, 100));

    // Zero for both gives the titles an equal share instead: 450 / 4 = 112.5 wide and 250 / 3
    // high, with column 1 starting at 2 x 112.5 = 225.
    TableConstants::settings().fixW = TableConstants::settings().fixH = 0;
    build(content);
    EXPECT_EQ(box("c1")->getBounds(), QRectF(225, 0, 112.5, 250.0 / 3));
}

TEST_F(TableTest, ShowsTheLastEntryOfEachCell) {
    TableContent content;
    content.addData(10, 1, "old", 0xFF0000);
    content.addData(10, 1, "new", 0x00FF00);
    // No title has the id 99, so this entry has no cell to appear in.
    content.addData(99, 1, "nowhere");
    const Ref<Table> table = build(content);
    EXPECT_FALSE(box("old") || box("nowhere"));
    EXPECT_EQ(colorAt({210, 60}), 0x00FF00u);
    EXPECT_EQ(colorAt({110, 60}), 0xFFFFFFu);
    EXPECT_EQ(colorAt({400, 20}), 0xEEEEFFu);

    TableContent more;
    more.addData(20, 2, "more");
    // An update adds to what is there: "new" stays beside "more" until resetContent() clears both
    // text and colour.
    table->updateContent(more);
    EXPECT_TRUE(box("new") && box("more"));
    table->resetContent();
    EXPECT_FALSE(box("new") || box("more"));
    EXPECT_EQ(colorAt({210, 60}), 0xFFFFFFu);
}

TEST_F(TableTest, ReportsTapsOnCellsAndTheirMarginsButNotOnTitles) {
    TableContent content;
    content.addData(20, 1, "a");
    QStringList taps;
    build(content)->addEventListener(TableEvent::TABLE_SELECTED, this, [&](TableEvent& event) {
        taps += QStringLiteral("%1,%2,%3").arg(event.Vid).arg(event.Hid).arg(event.Value);
    });
    driver().tap(box("c1"));
    driver().tap(box("r20"));
    driver().tap(box("a"));
    // One unit inside the empty cell of row 10 and column 2, which starts at (100, 50); the event
    // carries both ids and an empty value.
    driver().tap(QPointF(101, 51));
    EXPECT_EQ(taps, QStringList({"20,1,a", "10,2,"}));
}

TEST_F(TableTest, SetsALongTextSmallerBeforeCuttingIt) {
    const QString endless = QString("واژه ").repeated(60);
    TableContent content;
    content.addData(10, 1, "کارشناسی ارشد");
    content.addData(10, 2, endless);
    content.addData(10, 3, "<18");
    build(content);

    const Ref<TextField> fitted = fieldOf(box("کارشناسی ارشد"));
    EXPECT_EQ(fitted->numLines(), 2);
    EXPECT_EQ(fitted->maxScrollV(), 1);
    EXPECT_DOUBLE_EQ(fitted->boundsInParent().center().y(), 50);
    EXPECT_EQ(fieldOf(box(endless))->height(), 96);
    // box() matches the text as it was given, while the field inside holds the mirrored form.
    EXPECT_EQ(fieldOf(box("<18"))->text().trimmed(), "18>")
        << "mirrored, as it reads from the right";
    EXPECT_EQ(fieldOf(box("<18"))->defaultTextFormat().size, 25);
}

TEST_F(TableTest, RefusesARepeatedIdAndStaysEmptyWithoutTitles) {
    TableTitleValue titles;
    titles.addVerticalTitle("a", 7);
    EXPECT_THROW(titles.addVerticalTitle("b", 7), TextMessage);
    EXPECT_EQ(titles.VTitles().size(), 1u);
    EXPECT_EQ(make<Table>(QRectF(0, 0, 9, 9), titles, TableContent())->numChildren(), 0);
    EXPECT_EQ(make<Table>(QRectF(0, 0, 9, 9), std::nullopt, std::nullopt)->numChildren(), 0);
    // Row and column ids are counted apart, so 7 may be used once in each direction.
    EXPECT_NO_THROW(titles.addHorizontalTitle("c", 7));
}

} // namespace

} // namespace tavelin
