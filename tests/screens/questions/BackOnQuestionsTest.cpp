// The back key on the questions that the member answers with yes or no. With TAVELIN_SHOTS set,
// each question is saved before and after the key.

#include "screens/elements/UserButton.h"
#include "screens/questions/InterviewTest.h"
#include "survey/managers/UserManager.h"

namespace tavelin {
namespace {

class BackOnQuestions : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    BackOnQuestions() { options().size = GetParam(); }

    /// Presses back on the question that shows, which must be `id`, and saves it on either side.
    void backOn(const QString& id) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(dialogShows(id));
        const QString name = QStringLiteral("back-%1-%2").arg(GetParam().width()).arg(id);
        saveShot(name + "-before");
        pressBack();
        saveShot(name + "-after");
        EXPECT_FALSE(PopMenu1::isOpen());
    }
};

TEST_P(BackOnQuestions, AnswersNoToLeavingSubmittingAndLocking) {
    sample.add(Single, 1);
    begin();
    tap(option(0));

    pressBack();
    backOn("do_you_want_to_leave");
    EXPECT_EQ(pageId(), "form_page");
    EXPECT_EQ(answers().size(), 1);
    // The page still holds back whatever would take the member away.
    pressBack();
    backOn("do_you_want_to_leave");

    next();
    backOn("questions_finished_save_it");
    EXPECT_EQ(pageId(), "form_page");
    pass(2000);
    EXPECT_TRUE(server.receivedForms().isEmpty());
    EXPECT_FALSE(archived().front()->isCompleted);

    submit();
    EXPECT_EQ(receivedStatus(), 1);
    waitForPage("form_detail_page");
    tap(find<UserButton>());
    backOn("are_you_sure_to_lock");
    EXPECT_EQ(pageId(), "form_detail_page");
    EXPECT_TRUE(Manager::userManager()->isLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(Screens, BackOnQuestions,
                         testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
