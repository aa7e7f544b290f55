#include "screens/ScreensTest.h"
#include "screens/pages/FilledFormsLink.h"
#include "support/Printers.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

namespace {

class FilledFormsTest : public ScreensTest {
protected:
    // Start and stop run back to back, so the form holds no answers. `settle` then lets the server
    // answer the submission, so a fault that should keep the form unsent has to be set before the
    // call.
    void fill(int todoId, bool isCompleted) {
        Manager::feedBackManager()->StartFeedback(
            Manager::todoManager()->getTodoFromTodoId(todoId));
        Manager::feedBackManager()->StopFeedback({}, isCompleted);
        settle();
    }
    QString counts() {
        return find<TitleText>("completed_mc")->title() + ' ' +
               find<TitleText>("canseled_mc")->title();
    }
    /// For each row its frame, and a star while it is busy.
    QString rows() {
        QStringList marks;
        for (const Ref<FilledFormsLink>& row : findAll<FilledFormsLink>()) {
            const auto busy = row->getChildByName<MovieClip>("preloader_mc");
            EXPECT_EQ(busy->visible(), busy->isPlaying());
            marks += QString::number(row->currentFrame()) + (busy->visible() ? "*" : "");
        }
        return marks.join(u' ');
    }
};

TEST_F(FilledFormsTest, ListsAndCountsTheTodosFormsOrAllOfThem) {
    launchAndSignIn();
    fill(11, true);
    fill(13, true);
    fill(11, false);
    server.misbehave({.kind = Fault::Offline});
    fill(11, true);

    openTodo(11);
    const QString name = "فرم‌های پرشده";
    EXPECT_TRUE(findText(name, find("b_saved_mc")));
    tapNamed("b_saved_mc");
    saveShot("filled-forms");
    EXPECT_EQ(barTitle(), name) << "The button and its page carry one name";
    EXPECT_EQ(rows(), "1* 2 1");
    EXPECT_EQ(counts(), "2 1");
    tap(find<FilledFormsLink>());
    EXPECT_EQ(pageId(), "saved_forms_page");

    // The row follows its form while the page stays open.
    server.behave();
    pass(61'000);
    EXPECT_EQ(rows(), "1 2 1");
    tapNamed("saved_forms_full_page");
    EXPECT_EQ(rows(), "1 2 1 1");
    EXPECT_EQ(counts(), "3 1");
    EXPECT_TRUE(shows("نظرسنجی مسافران"));
    EXPECT_FALSE(find("add_mc"));
    pass(5000);
    EXPECT_TRUE(rests());
}

TEST_F(FilledFormsTest, AFormIsBusyUntilTheServerHoldsEveryFileOfIt) {
    launchAndSignIn();
    // A proxy that takes the forms but no photograph.
    server.misbehave({.kind = Fault::TooLarge, .endpoint = "Feedback/SubmitFile", .code = 0});
    Manager::feedBackManager()->StartFeedback(Manager::todoManager()->getTodoFromTodoId(11));
    const auto question = make<FormItemGenerationDataViewModel>();
    // The id names the file on the server: question 10109 with the extension "jpg" arrives as
    // 10109.jpg in the form's folder.
    question->Item->Id = 10109;
    ASSERT_TRUE(
        Manager::feedBackManager()->attachFileForCurrenQuestion("photograph", "jpg", question));
    Manager::feedBackManager()->StopFeedback({});
    fill(13, true);
    ASSERT_TRUE(archived().at(1)->isSent);
    const QString fillId = archived().at(1)->fillId();

    tapNamed("saved_forms_full_page");
    EXPECT_EQ(rows(), "1 1*");
    saveShot("filled-forms-files-waiting");

    server.behave();
    pass(301'000);
    ASSERT_TRUE(archived().at(1)->files.empty());
    EXPECT_EQ(received(fillId + "/10109.jpg").read(), "photograph");
    EXPECT_EQ(rows(), "1 1") << "the page was open all the while";
    pressBack();
    tapNamed("saved_forms_full_page");
    EXPECT_EQ(rows(), "1 1");
}

TEST_F(FilledFormsTest, ARowShowsItsStartWithTwoDigitMinutesOrNoDate) {
    launchAndSignIn();
    fill(11, true);
    fill(11, true);
    // Months count from 0, so month 3 shows as 4. Minute 5 gets a zero in front, hour 9 does not.
    archived().at(0)->form->FormFill->DeviceStartDateTime = Date::fromLocal({2018, 3, 15, 9, 5});
    archived().at(1)->form->FormFill->DeviceStartDateTime.reset();
    tapNamed("saved_forms_full_page");
    EXPECT_EQ(findAll<TitleText>("date_mc").at(0)->title(), "2018/4/15 9:05");
    EXPECT_EQ(findAll<TitleText>("date_mc").at(1)->title(), "");
}

TEST_F(FilledFormsTest, TheAddButtonStartsARealFormOfAFullTodoAtOnce) {
    launchAndSignIn();
    openTodo(14);
    tapNamed("b_saved_mc");
    EXPECT_TRUE(find("no_link_mc"));
    tapNamed("add_mc");
    EXPECT_EQ(pageId(), "form_page");
    EXPECT_FALSE(archived().at(0)->isLocalDemo);
    EXPECT_EQ(archived().at(0)->form->FormFill->TodoId, 14);
}

} // namespace

} // namespace tavelin
