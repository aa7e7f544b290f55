#include "content/navigation/History.h"
#include "foundation/dates/MyShamsi.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Log.h"
#include "runtime/device/Extensions.h"
#include "screens/Launch.h"
#include "screens/ScreensTest.h"
#include "screens/elements/FeedBackTable.h"
#include "screens/elements/PreLoaderClass.h"
#include "screens/pages/LocationItem.h"
#include "screens/pages/TodoLinkItem.h"
#include "screens/table/TableBox.h"
#include "support/Printers.h"
#include "survey/records/TodoFormViewModel.h"
#include "widgets/elements/LightImage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavelin {

namespace {

const QString oralHealth = "پیمایش سلامت دهان و دندان";
const QString shortForm = "پرسش‌نامهٔ کوتاه سلامت دهان";
const QString gone =
    "این پرسش‌نامه دیگر در فهرست کارهای شما نیست.";

// The value is text, so a test can give a cell something that is no number.
QJsonObject cell(int x, int y, const QString& value, int filled = 0) {
    return {{"x", x}, {"y", y}, {"Value", value}, {"FillCount", filled}};
}

// `toObject` returns a copy, so the changed record has to be written back. A record that is
// missing or is no object starts out empty and is created.
void setNested(QJsonObject& todo, const QString& record, const QString& key,
               const QJsonValue& value) {
    QJsonObject nested = todo[record].toObject();
    nested[key] = value;
    todo[record] = nested;
}

class TodoPagesTest : public ScreensTest {
protected:
    // Replaces the whole table: a cell that is not given has no value afterwards.
    void setCells(int todoId, const QJsonArray& cells) {
        editTodo(todoId, [&](QJsonObject& todo) {
            setNested(todo, "SamplingTableModel", "SamplingTableValues", cells);
        });
    }
    void removeTodo(int todoId) {
        editTodo(todoId, [](QJsonObject& todo) { todo = {}; });
    }
    // Column and row stored in the newest form; there has to be one.
    static QPoint storedCell() {
        const Ref<ProjectFormFillViewModel> header = archived().at(0)->form->FormFill;
        return {header->SamplingTableX, header->SamplingTableY};
    }
};

TEST_F(TodoPagesTest, OneProjectListsItsTodosUnderBothTitles) {
    editTodo(12, [](QJsonObject& todo) { setNested(todo, "Todo", "StartDateTime", {}); });
    launch();
    signIn("reza", "paeez1404");
    waitForPage("dashboard_page");
    saveShot("one-project");

    const auto rows = findAll<TodoLinkItem>();
    ASSERT_EQ(rows.size(), 2u);
    for (const QString& shown :
         {QString(oralHealth + '-' + shortForm), QString("1405/7/1"), QString("10")})
        EXPECT_TRUE(findText(shown, rows[0])) << qPrintable(shown);
    EXPECT_TRUE(findText("154", rows[1]));
}

TEST_F(TodoPagesTest, SeveralProjectsComeFirstAndARefreshReturnsToThem) {
    launchAndSignIn();
    tapText(oralHealth);
    EXPECT_EQ(barTitle(), oralHealth);
    EXPECT_TRUE(shows(shortForm));

    // Back to the projects at once, while the list is asked for.
    driver().tap(findText("همهٔ طرح‌ها"));
    // After a single frame the projects can come only from the list already held, so no spinner
    // may show.
    advanceFrames(1);
    EXPECT_TRUE(shows("رضایت از حمل‌ونقل عمومی"));
    EXPECT_FALSE(shows(shortForm));
    EXPECT_FALSE(find<PreLoaderClass>());
    settle();
    EXPECT_EQ(barTitle(), "داشبورد");
    EXPECT_TRUE(shows("رضایت از حمل‌ونقل عمومی") &&
                shows("به‌روزرسانی"));

    for (const int id : {11, 12, 13, 14})
        removeTodo(id);
    tapNamed("refresh_mc");
    saveShot("no-todos");
    EXPECT_TRUE(find("no_link_mc"));
}

TEST_F(TodoPagesTest, ATodoWhoseFormCannotBeFilledSaysSoAndIsPassedOver) {
    // Two questions of todo 11's form share one id.
    server.edit([](SurveyService& service) {
        // Each level is a copy, so the change is carried outwards: the question into the array,
        // the array into the items, the items into the form.
        QJsonObject items = service.data.forms[101]["Items"].toObject();
        QJsonArray questions = items["Items"].toArray();
        QJsonObject second = questions[1].toObject();
        setNested(second, "Item", "Id", questions[0].toObject()["Item"].toObject()["Id"]);
        questions[1] = second;
        items["Items"] = questions;
        service.data.forms[101]["Items"] = items;
    });
    launch();
    signIn("reza", "paeez1404");
    waitForPage("dashboard_page");
    saveShot("cannot-be-filled");
    const auto rows = findAll<TodoLinkItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(findText(text("form_cannot_be_filled"), rows[0]));
    EXPECT_FALSE(findText("10", rows[0])) << "no forms are offered";
    EXPECT_TRUE(findText("154", rows[1]));

    tap(rows[0]);
    EXPECT_TRUE(dialogShows("form_cannot_be_filled"));
    EXPECT_EQ(pageId(), "dashboard_page");
    tapDialogButton("back");
    tap(rows[1]);
    EXPECT_EQ(pageId(), "form_detail_page");
}

TEST_F(TodoPagesTest, ARefusedListShowsTheStoredOneAtOnce) {
    launchAndSignIn();
    // Three refusals: an error status, for which the empty entry stands, an error without a list,
    // and a success whose model is the number 5 instead of a list. The list of the first run is in
    // storage each time.
    for (const QByteArray& refusal : {QByteArray(), QByteArray(R"({"error":true})"),
                                      QByteArray(R"({"error":false,"model":5})")}) {
        SCOPED_TRACE(refusal.constData());
        server.behave();
        if (refusal.isEmpty())
            server.misbehave({Fault::Failure, "feedback/todo/getmine", 7, 500});
        else
            server.misbehave({Fault::Reply, "feedback/todo/getmine", 0, 200, refusal});
        relaunch();
        EXPECT_TRUE(shows(oralHealth));
        EXPECT_FALSE(find<PreLoaderClass>());
    }
}

TEST_F(TodoPagesTest, WithNoListAtAllTheDashboardSaysSoAndTriesAgain) {
    // Only the list fails, so the sign-in goes through, and no earlier run has stored a list that
    // could stand in.
    server.misbehave({Fault::Failure, "feedback/todo/getmine", 7, 500});
    launchAndSignIn();
    saveShot("no-list");
    EXPECT_TRUE(shows(text("todos_not_received")));
    EXPECT_FALSE(find<PreLoaderClass>());
    EXPECT_FALSE(find<TodoLinkItem>());
    EXPECT_EQ(barTitle(), "داشبورد");

    server.misbehave({Fault::Offline, "feedback/todo/getmine"});
    tapText(text("try_again"));
    EXPECT_TRUE(shows(text("todos_not_received"))) << "nor without a connection";

    server.behave();
    // Starts the count afresh, so that the 1 below belongs to this tap alone.
    http->forget();
    tapText(text("try_again"));
    EXPECT_EQ(http->count("getmine"), 1) << "at once";
    EXPECT_TRUE(shows(oralHealth));
    EXPECT_FALSE(shows(text("todos_not_received")));
}

/// At a size, in a language.
class StaleListTest : public TodoPagesTest,
                      public testing::WithParamInterface<std::tuple<QSize, const char*>> {
protected:
    StaleListTest() {
        options().size = size();
        folder.replace("Data/config.xml", "<defaultlang>fa</defaultlang>",
                       QStringLiteral("<defaultlang>%1</defaultlang>").arg(language()).toUtf8());
    }
    QSize size() const { return std::get<0>(GetParam()); }
    QString language() const { return std::get<1>(GetParam()); }

    /// What the notice says of a list received at `date`: the date as the top bar writes it, and
    /// the time as H:MM.
    QString noticeOf(Date date) const {
        // Months count from 0 in both calendars, hence the + 1 in each branch. Minutes get two
        // digits and hours do not, as in 9:05. Only the date is converted for Persian; the time is
        // the same.
        const Date::Fields local = date.local();
        const QString time =
            QStringLiteral("%1:%2").arg(local.hours).arg(local.minutes, 2, 10, QChar(u'0'));
        if (language() == u"en") {
            return QStringLiteral("The list could not be updated. This one is from %1/%2/%3 at %4.")
                .arg(local.fullYear)
                .arg(local.month + 1)
                .arg(local.date)
                .arg(time);
        }
        const MyShamsi solar = MyShamsi::miladiToShamsi(date);
        return QStringLiteral("فهرست تازه دریافت نشد. این فهرست از %1/%2/%3 ساعت %4 است.")
            .arg(solar.fullYear)
            .arg(solar.month() + 1)
            .arg(solar.date)
            .arg(time);
    }
};

TEST_P(StaleListTest, AStalledServerGivesWayToTheStoredListWhichSaysSoQuietly) {
    launchAndSignIn();
    const Date downloaded = Date::now();
    server.misbehave({Fault::Stall});
    // `relaunch` waits for a settled page, which does not go with a stalled server, so the run is
    // ended and started by hand. That takes a new `http` too, as the old one belonged to the run
    // before.
    restart();
    // 26 hours, so that the date has changed and a notice giving the present day instead of the
    // day of the download would fail.
    advance(26 * 3'600'000);
    http = &WatchedHttp::install();
    launchTavelin();
    int seconds = 0;
    // Counts the seconds until a row shows. The 120 only bounds the loop; the limit that is
    // checked is 20.
    for (; seconds < 120 && !find<TodoLinkItem>(); ++seconds)
        advance(1000);
    EXPECT_LE(seconds, 20);
    advance(1000);
    saveShot(QStringLiteral("stale-list-%1-%2").arg(language()).arg(size().width()));
    const QString notice = noticeOf(downloaded);
    EXPECT_TRUE(shows(notice)) << qPrintable(notice);
    EXPECT_TRUE(shows(oralHealth));

    // Back from a todo, the list is there at once, while it is asked for again behind it. A
    // stalled server leaves requests open, so the screen is let run rather than settle.
    driver().tap(findText(oralHealth));
    advance(1000);
    driver().tap(find<TodoLinkItem>());
    advance(1000);
    EXPECT_EQ(pageId(), "form_detail_page");
    driver().key(Qt::Key_Back);
    advance(1000);
    EXPECT_EQ(pageId(), "dashboard_page");
    EXPECT_TRUE(shows(oralHealth));
    EXPECT_FALSE(find<PreLoaderClass>());
    EXPECT_TRUE(shows(notice));

    server.behave();
    // Cuts off the requests that still hang from the stall. No tap follows: within the 40 seconds
    // the application has to ask for the list again by itself.
    server.closeConnections();
    pass(40'000);
    EXPECT_TRUE(shows(oralHealth));
    EXPECT_FALSE(shows(notice)) << "once the server answers, without a tap";
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, StaleListTest,
                         testing::Combine(testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                                          testing::Values("fa", "en")));

TEST_F(TodoPagesTest, AStoredListWhoseFormsWereNeverStoredIsNoEmptyList) {
    server.misbehave({Fault::Offline, "Feedback/Todo/Form"});
    launchAndSignIn();
    saveShot("no-forms");
    EXPECT_TRUE(shows(text("forms_not_received"))) << "the list came";
    server.misbehave({Fault::Offline});
    relaunch();
    EXPECT_TRUE(shows(text("forms_not_received")));
    EXPECT_FALSE(find("no_link_mc"));

    // The list that stands in is asked for again behind, and its forms on the same delay.
    server.behave();
    pass(TodoManager::maxReloadTime);
    EXPECT_TRUE(shows(oralHealth)) << "the forms are asked for again by themselves";
    EXPECT_FALSE(shows(text("forms_not_received")));
}

TEST_F(TodoPagesTest, ARefreshKeepsTheListOnShowUntilAFreshOneOrTheStoredOneComes) {
    const QString transport = "رضایت از حمل‌ونقل عمومی";
    launchAndSignIn();
    removeTodo(13);
    removeTodo(14);
    // A list that never comes whole, and never falls silent either.
    server.misbehave({Fault::Trickle, "feedback/todo/getmine"});
    driver().tap(find("refresh_mc"));
    const auto stale = [&] { return find("stale_list_mc") != nullptr; };
    int seconds = 0;
    for (; seconds < 120 && !stale(); ++seconds) {
        advance(1000);
        EXPECT_TRUE(shows(transport)) << seconds;
        EXPECT_FALSE(find<PreLoaderClass>()) << seconds;
    }
    // The loop ends with the first second in which the notice shows. Data keeps trickling in, so
    // the patience has to cover the whole wait and not just a silence.
    EXPECT_EQ(seconds, TodoManager::listPatience / 1000);
    advance(1000);
    saveShot("refresh-stale");
    EXPECT_TRUE(find("refresh_mc")) << "for another try";

    // The next try finds the server well.
    server.behave();
    server.closeConnections();
    tapNamed("refresh_mc");
    EXPECT_FALSE(stale());
    EXPECT_FALSE(shows(transport));
    EXPECT_TRUE(shows(shortForm));
}

TEST_F(TodoPagesTest, ARefreshThatEndsAsTheDashboardLeavesKeepsTheNextTitle) {
    launchAndSignIn();
    driver().tap(find("messages_page"));
    // Two frames in, the dashboard is leaving but not yet gone. The update that starts now ends
    // under the next page and must not put the dashboard's title back.
    advanceFrames(2);
    Manager::todoManager()->startUpdating();
    waitForPage("messages_page");
    EXPECT_EQ(barTitle(), "پیام‌ها");
}

TEST_F(TodoPagesTest, TheTitlesOverTheColumnsShareOneSize) {
    launchAndSignIn();
    openTodo(12);
    tapText("جدول نمونه‌گیری");
    // Keyed by the top edge and sorted, so the first entry is the uppermost row. Equal sizes fall
    // together in the set, so one entry means one size throughout.
    std::map<double, std::set<double>> sizesByTop;
    for (const auto& box : findAll<TableBox>()) {
        if (box->vId() == 0 && box->hId() == 0)
            sizesByTop[box->getBounds().top()].insert(box->textSize());
    }
    ASSERT_FALSE(sizesByTop.empty());
    EXPECT_EQ(sizesByTop.begin()->second.size(), 1u) << "the title row";
}

TEST_F(TodoPagesTest, AFreeCellAndALocationGoIntoTheNewForm) {
    launchAndSignIn();
    openTodo(11);
    EXPECT_EQ(barTitle(), shortForm);
    tapText("جدول نمونه‌گیری");
    saveShot("small-table");
    EXPECT_EQ(barTitle(), "جدول نمونه‌گیری \u2013 " + shortForm)
        << "A dash, not a hyphen";
    // This table is only for looking: neither a full cell nor one with room answers a tap. The one
    // behind "add_mc" is for choosing.
    tapText("5/5");
    EXPECT_FALSE(dialogShows("table_not_free"));
    tapText("1/3");
    EXPECT_EQ(pageId(), "form_table_page");
    tapText("بازگشت");

    tapNamed("add_mc");
    EXPECT_EQ(find<FeedBackTable>()->tableContentsLeft(), 3u);
    EXPECT_EQ(colorAt(findText("زن")->getBounds().topLeft() + QPointF(9, 9)), 0xC2E2E0u);
    EXPECT_EQ(colorAt(findText("18-35")->getBounds().topLeft() + QPointF(9, 9)), 0xDDF1F0u);
    // A full cell carries a mark, and only that one.
    const auto marks = findAll<DisplayObject>("full_mc");
    ASSERT_EQ(marks.size(), 1u);
    const auto fullCell = findText("5/5")->parent();
    EXPECT_TRUE(fullCell->getBounds().contains(marks[0]->getBounds()));
    tapText("5/5");
    EXPECT_TRUE(dialogShows("table_not_free"));
    tapDialogButton("back");
    tapText("0/4");
    tapText("منطقهٔ 6، ناحیهٔ 2، بلوک 15");

    EXPECT_EQ(pageId(), "form_page");
    EXPECT_EQ(History::length(), 3u) << "Back leads to the detail page";
    // The cell tapped as "0/4" is in column 0 of row 1.
    EXPECT_EQ(storedCell(), QPoint(0, 1));
    EXPECT_EQ(archived().at(0)->form->Location->Id, "1-6-2-15");
    EXPECT_FALSE(archived().at(0)->isLocalDemo);
}

TEST_F(TodoPagesTest, TheTitleRowGrowsOnlyForATitleThatWraps) {
    launchAndSignIn();
    const auto titleRowHeight = [&](int todoId, double width) {
        // Builds the view by itself at the given width. The first row title begins where the title
        // row ends, so its y is that row's height: 50, or 80 where a title wraps.
        const auto view = make<FeedBackTable>(width, 600);
        view->setUp(Manager::todoManager()->getTodoFromTodoId(todoId));
        const auto firstRowTitle = view->getChildAt(0).as<Sprite>()->getChildAt(0);
        return firstRowTitle->y();
    };
    EXPECT_EQ(titleRowHeight(11, 400), 50);
    EXPECT_EQ(titleRowHeight(12, 964), 80);
}

TEST_F(TodoPagesTest, WithoutAPositionTheMemberIsSentToTheLocationSettings) {
    // Stands in for the device's extension and leaves a line in the log when the settings are
    // asked for, which the last check reads. It is registered before the location service starts.
    struct Locator final : LocationExtension {
        bool isSupported() const override { return true; }
        void displayLocationSettings() override { Log::debug("location settings"); }
    };
    options().device = DeviceProfile::AndroidTablet;
    ClassRegistry::add<Locator>(LocationExtension::className);
    MyLocation::start({.extensionKey = "key"});
    launchAndSignIn();
    openTodo(11);
    pass(4000);
    EXPECT_TRUE(
        dialogShows("لطفاً مکان‌یاب دستگاه خود را روشن کنید."));
    tapDialogButton("back");
    EXPECT_TRUE(log().contains("location settings"));
}

TEST_F(TodoPagesTest, ATableOfOneValueStoresThatValuesCell) {
    // A single value leaves nothing to choose, so the form starts without the table. The cell lies
    // away from the origin, so that a stored (0, 0) cannot pass for it.
    setCells(13, {cell(2, 1, "9")});
    launchAndSignIn();
    openTodo(13);
    tapNamed("add_mc");
    waitForPage("form_page");
    EXPECT_EQ(storedCell(), QPoint(2, 1));
    EXPECT_FALSE(archived().at(0)->form->Location);
}

TEST_F(TodoPagesTest, ACellWithAnAbsurdCountShowsAsFull) {
    // A count of -1 would read 4294967295 as an unsigned 32-bit number, -3 is no possible size,
    // and 5000000000 goes beyond 32 bits. These three show as full, which leaves 2 of 6 as the one
    // cell with room.
    setCells(11,
             {cell(0, 0, "5", -1), cell(1, 0, "-3"), cell(0, 1, "5000000000"), cell(1, 1, "6", 2)});
    launchAndSignIn();
    openTodo(11);
    tapText("جدول نمونه‌گیری");
    saveShot("absurd-table");
    EXPECT_FALSE(shows("4294967295/5"));
    EXPECT_TRUE(shows("2/6"));
    EXPECT_EQ(findAll<DisplayObject>("full_mc").size(), 3u);
    tapText("بازگشت");
    tapNamed("add_mc");
    EXPECT_EQ(find<FeedBackTable>()->tableContentsLeft(), 1u);
}

TEST_F(TodoPagesTest, AFullTodoOffersOnlyItsDemo) {
    launchAndSignIn();
    openTodo(14);
    saveShot("full-todo");
    EXPECT_EQ(find<MovieClip>("add_mc")->currentFrame(), 2) << "It looks disabled";
    // The button looks disabled but still takes the tap, to say why no form starts.
    tapNamed("add_mc");
    EXPECT_TRUE(dialogShows("this_form_is_completed"));
    EXPECT_TRUE(archived().empty());
    tapDialogButton("back");

    tapNamed("b_demo_mc");
    EXPECT_EQ(pageId(), "form_demo_page");
    EXPECT_TRUE(archived().at(0)->isLocalDemo);
}

TEST_F(TodoPagesTest, AOneValueTableThatHasFilledUpMeanwhileSendsTheMemberBack) {
    launchAndSignIn();
    openTodo(13);
    setCells(13, {cell(0, 0, "40", 40)});
    // `tapNamed` would settle, and the form would start from the old table. This way the refresh
    // brings 40 of 40 while the tap is still being followed.
    driver().tap(find("add_mc"));
    refreshTodos();
    waitForPage("form_detail_page");
    EXPECT_TRUE(dialogShows("table_not_free"));
}

TEST_F(TodoPagesTest, ACellThatIsNoNumberIsFullAndTheOthersWork) {
    // Three outcomes: "many" counts as full, (1, 0) is not listed and ignores the tap, and (1, 1)
    // has room for 2 and leads on to the location.
    setCells(11, {cell(0, 0, "many"), cell(1, 1, "2")});
    launchAndSignIn();
    openTodo(11);
    tapNamed("add_mc");
    tapCell(0, 0);
    EXPECT_TRUE(dialogShows("table_not_free"));
    tapDialogButton("back");
    tapCell(1, 0);
    EXPECT_EQ(pageId(), "form_table_to_select_page") << "That cell has no value";
    tapCell(1, 1);
    EXPECT_EQ(pageId(), "location_selector_page");
}

TEST_F(TodoPagesTest, ATodoWhoseFormHasNotArrivedJoinsTheDashboardWhenItDoes) {
    launchAndSignIn();
    server.misbehave({.kind = Fault::Failure,
                      .endpoint = "Feedback/Todo/Form",
                      .code = 7,
                      .status = 500,
                      .bodyHolds = R"("todoId":11)"});
    editTodo(11, [](QJsonObject& todo) { todo["FormId"] = 555; });
    server.edit([](SurveyService& service) { service.data.copyForm(101, 555); });
    refreshTodos();
    EXPECT_FALSE(Manager::todoManager()->getTodoFromTodoId(11));
    EXPECT_FALSE(find<PreLoaderClass>());
    tapText(oralHealth);
    EXPECT_FALSE(shows(shortForm));

    server.behave();
    pass(5000);
    settle();
    ASSERT_TRUE(Manager::todoManager()->getTodoFromTodoId(11));
    openTodo(11);
    startDemo();
    EXPECT_FALSE(dialogShows("no_questions_loaded_yet"));
}

class RemovedTodoTest : public TodoPagesTest, public testing::WithParamInterface<const char*> {};

TEST_P(RemovedTodoTest, SaysSoAndLeadsBack) {
    launchAndSignIn();
    openTodo(11);
    removeTodo(11);
    refreshTodos();
    tapNamed(GetParam());
    if (pageId() == u"saved_forms_page")
        tapNamed("add_mc");
    saveShot("todo-gone");
    EXPECT_TRUE(shows(gone));
    EXPECT_TRUE(archived().empty());

    if (pageId() != u"form_detail_page")
        pressBack();
    EXPECT_TRUE(shows(gone));
    pressBack();
    waitForPage("dashboard_page");
    openTodo(12);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RemovedTodoTest,
                         testing::Values("add_mc", "b_table_mc", "b_location_mc", "b_demo_mc",
                                         "b_saved_mc"));

TEST_F(TodoPagesTest, TheMapComesFromTheDeviceWithoutAConnectionAndZooms) {
    options().device = DeviceProfile::AndroidTablet;
    launchAndSignIn();
    openTodo(11);
    // The connection goes only after the sign-in, so the map has to have been fetched before its
    // page is opened.
    server.misbehave({.kind = Fault::Offline});
    tapNamed("b_location_mc");
    waitForPictures();
    EXPECT_FALSE(find<PreLoaderClass>());
    EXPECT_EQ(barTitle(), shortForm);

    driver().touch({{0, {480, 400}}, {1, {540, 400}}});
    // The fingers go from 60 units apart (480 and 540) to 180 (420 and 600), a threefold spread,
    // of which the check asks for more than 2. The frames in between let each position take
    // effect.
    for (int apart = 10; apart <= 60; apart += 10) {
        advanceFrames(2);
        driver().touch({{0, QPointF(480 - apart, 400)}, {1, QPointF(540 + apart, 400)}});
    }
    advanceFrames(2);
    driver().touch({});
    settle();
    saveShot("map-zoomed");
    EXPECT_GT(find<LightImage>()->scaleX(), 2);
    tapText("بازگشت");
    EXPECT_EQ(pageId(), "form_detail_page");
}

TEST_F(TodoPagesTest, ATodoWithoutAMapAsksForNoneAndSaysSo) {
    launchAndSignIn();
    openTodo(13);
    // Counts from here, so that the 0 below speaks of the map page and not of earlier downloads.
    http->forget();
    tapNamed("b_location_mc");
    waitForPage("form_map_page");
    settle();
    saveShot("no-map");
    EXPECT_FALSE(find<PreLoaderClass>());
    EXPECT_TRUE(shows(text("todo_has_no_map")));
    EXPECT_EQ(http->count("BinaryData"), 0);
}

} // namespace

} // namespace tavelin
