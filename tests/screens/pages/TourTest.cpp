#include "screens/ScreensTest.h"
#include "screens/pages/MessageLinkItem.h"

namespace tavelin {

namespace {

/// Walks over every page but the questionnaire; TAVELIN_SHOTS saves a picture of each.
class TourTest : public ScreensTest, public testing::WithParamInterface<QSize> {
protected:
    void visit(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        pass(5000); // The scroll hint takes a while to die down.
        EXPECT_TRUE(rests());
        saveShot(QStringLiteral("%1-%2").arg(GetParam().width()).arg(name));
    }
};

TEST_P(TourTest, EveryPageOpensAndComesToRest) {
    options().size = GetParam();
    launch();
    visit("sign-in");
    signIn();
    waitForPage("dashboard_page");
    visit("projects");
    tapText("پیمایش سلامت دهان و دندان");
    visit("todos");
    openTodo(12);
    visit("detail");
    tapNamed("b_location_mc");
    waitForPictures();
    visit("map");
    pressBack();
    tapNamed("b_saved_mc");
    visit("no-forms");
    pressBack();
    tapNamed("add_mc");
    visit("table");
    tapCell(1, 0);
    visit("locations");
    tapNamed("messages_page");
    visit("messages");
    tap(findAll<MessageLinkItem>().at(1));
    visit("message");
}

INSTANTIATE_TEST_SUITE_P(Screens, TourTest,
                         testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(2340, 1080)));

} // namespace

} // namespace tavelin
