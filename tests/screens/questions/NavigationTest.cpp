#include "runtime/art/ArtLibrary.h"
#include "screens/pages/QuestionsPage.h"
#include "screens/questions/ImageShowBig.h"
#include "screens/questions/InterviewTest.h"
#include "screens/questions/MapAndLocations.h"
#include "screens/questions/MyTimer.h"
#include "widgets/elements/LightImage.h"

namespace tavelin {
namespace {

using QuestionNavigation = InterviewTest;

TEST_F(QuestionNavigation, ASwitchedOffQuestionIsNeverShownButKeepsItsAnswer) {
    const auto first = sample.add(Single, 2);
    // Choosing this option switches off questions 2 and 4. The ids count from one, like the chips.
    first->SelectOptions[0]->DisabledFormItemIds = {2, 4};
    sample.add(Single, 1);
    sample.add(Single, 1)->SelectOptions[0]->DisabledFormItemIds = {1};
    sample.add(Single, 1);
    begin();
    for (int i = 0; i < 3; ++i)
        next();
    // Question 4 is answered before question 1 switches it off. Its answer 401 must still be sent,
    // although the question can no longer be reached.
    tap(option(0));
    tap(chip(1));
    tap(option(0));

    tap(chip(4));
    EXPECT_EQ(current(), 1);
    next();
    EXPECT_EQ(current(), 3);
    previous();
    EXPECT_EQ(current(), 1);
    next();
    tap(chip(2));
    EXPECT_EQ(current(), 3);
    tap(option(0));
    // Option 301 has just switched off question 1, and question 2 is off already. Going back finds
    // nothing to stop at and stays at 3.
    previous();
    EXPECT_EQ(current(), 3) << "The search turns at the first question";
    // selectQuestion counts from zero, so 4 lies behind the last of the four questions and is
    // refused.
    EXPECT_FALSE(questions()->selectQuestion(4));

    submit();
    EXPECT_EQ(receivedAnswers(), (QStringList{"4:401:", "1:101:", "3:301:"}));
    EXPECT_EQ(receivedStatus(), 1);
    EXPECT_EQ(pageId(), "form_detail_page");
}

TEST_F(QuestionNavigation, TheLockHoldsNextAndTheChipsOfOpenQuestions) {
    for (int i = 0; i < 3; ++i)
        sample.add(Single, 1)->IsRequired = true;
    begin();
    EXPECT_FALSE(isEnabled("preve_mc"));
    next();
    tap(chip(2));
    EXPECT_EQ(current(), 1);

    for (int i = 0; i < 2; ++i) {
        tap(option(0));
        next();
    }
    // Question 3 is still open, so Next must neither move nor ask whether to submit.
    next();
    EXPECT_FALSE(PopMenu1::isOpen());
    tap(chip(1));
    tap(chip(2));
    const auto look = [&](size_t n) {
        return chip(n)->getChildByName<MovieClip>("back_mc")->currentFrame();
    };
    // Frame 3 marks an answered question, 2 the current one and 1 one that is still open. Question
    // 2 is answered too, but being current comes first.
    EXPECT_EQ((std::vector{look(1), look(2), look(3)}), (std::vector{3, 2, 1}));
}

TEST_F(QuestionNavigation, WithoutTheLockEveryChipJumpsAndComesIntoView) {
    folder.set("controllTheRequiredQuestions", "false");
    for (int i = 0; i < 30; ++i)
        sample.add(Single, 1)->IsRequired = true;
    begin();
    // The row begins at the right.
    tap(chip(11));
    next();
    // The visible row reaches from 30 to 994. Chip 12 is moved only as far as the left edge, while
    // the jump to chip 15 below puts that chip at the right edge.
    EXPECT_NEAR(chip(12)->getBounds().left(), 30, 1) << "It was cut by the edge";
    questions()->selectQuestion(14);
    EXPECT_NEAR(chip(15)->getBounds().right(), 994, 1);
    questions()->selectQuestion(29);
    settle();
    EXPECT_NEAR(chip(30)->getBounds().left(), 30, 1);
}

// The first question is required and would record in an interview. In a demo Next passes it
// unanswered, no file appears after 3.5 seconds, and Back leaves without asking.
TEST_F(QuestionNavigation, ADemoMovesFreelyRecordsNothingAndIsLeftWithoutAQuestion) {
    const auto first = sample.add(Single, 1);
    first->IsRequired = first->Item->IsVoiceRecordingEnabled = true;
    first->Item->Description = "راهنمای پرسش";
    sample.add(Single, 1)->Item->IsImageAttachmentEnabled = true;
    openDetailPage();
    startDemo();
    EXPECT_FALSE(find("attach_mc"));
    tapNamed("info_mc");
    EXPECT_TRUE(dialogShows("راهنمای پرسش"));
    pass(3500);
    next();
    EXPECT_TRUE(find("attach_mc") && !find("info_mc"));
    // A demo ends at its last question: with Next disabled there is no way to submit it.
    EXPECT_FALSE(isEnabled("next_mc"));
    EXPECT_TRUE(archived().front()->files.empty());
    pressBack();
    EXPECT_EQ(pageId(), "form_detail_page");
    EXPECT_TRUE(server.receivedForms().isEmpty());
}

TEST_F(QuestionNavigation, AFormWithoutQuestionsSaysSoAndCanBeLeft) {
    begin();
    EXPECT_TRUE(shows(text("no_questions_loaded_yet")));
    EXPECT_FALSE(find("next_mc"));
    pressBack();
    EXPECT_EQ(pageId(), "form_detail_page");
    EXPECT_TRUE(server.receivedForms().isEmpty());
}

TEST_F(QuestionNavigation, TheCountdownStopsAtZero) {
    sample.form->Form->AnswerTimeLimit = 1;
    sample.add(Single, 1);
    begin();
    // The limit is given in minutes and the timer counts seconds, so 1 starts at 60. After 62
    // seconds it must stand at zero and not run below it.
    EXPECT_NEAR(find<MyTimer>()->time(), 60, 1);
    pass(62'000);
    EXPECT_TRUE(shows("00:00"));
    EXPECT_TRUE(rests());
}

TEST_F(QuestionNavigation, WithoutALimitTheTimerCountsUpUntilThePageIsLeft) {
    sample.add(Single, 1);
    openDetailPage();
    startDemo();
    const auto timer = find<MyTimer>();
    pass(2000);
    EXPECT_TRUE(shows("00:02"));
    pressBack();
    // The reference keeps the timer readable after its page has gone. A timer still running would
    // show a higher value three seconds later.
    const quint32 last = timer->time();
    pass(3000);
    EXPECT_EQ(timer->time(), last);
}

// The first picture fails at first and is asked for again, so it appears once the server behaves.
// The second id never gives a picture, and its large view must stay empty instead of showing the
// first one. The third question has no picture and so no button.
TEST_F(QuestionNavigation, APictureIsAskedForUntilItComesAndNeverStandsForAnother) {
    for (const char* id : {"b83e5d17-90a4-4c26-8f3b-71d0c6e9a202", "unknown"})
        sample.add(Single, 1)->Files.emplace_back(make<BinaryDataLiteViewModel>())->UId = id;
    sample.add(Single, 1);
    server.misbehave({Fault::ErrorPage, "Files/BinaryData"});
    begin();
    EXPECT_TRUE(find("preloader_mc"));
    server.behave();
    pass(20'000);
    waitForPictures();
    tapNamed("question_image_mc");
    waitForPictures(2);
    tap(find<ImageShowBig>());
    EXPECT_FALSE(find<ImageShowBig>());

    next();
    tapNamed("question_image_mc");
    EXPECT_FALSE(find<LightImage>());
    tap(find<ImageShowBig>());
    next();
    EXPECT_FALSE(find("question_image_mc"));
}

TEST_F(QuestionNavigation, TheMapStaysWhileItIsPannedAndGoesAtATap) {
    launchAndSignIn();
    openTodo(11);
    startDemo();
    tapNamed("map_mc");
    waitForPictures();
    // A drag ends with a release just as a tap does. Only the distance moved tells them apart, so
    // panning must not close the map.
    driver().drag({400, 300}, {600, 400}, 200);
    settle();
    ASSERT_TRUE(find<MapAndLocations>());
    tap(find<MapAndLocations>());
    EXPECT_FALSE(find<MapAndLocations>());
}

TEST_F(QuestionNavigation, AMapMoreThanTheDeviceTakesIsNotAskedForAgainWhileItShows) {
    server.misbehave({.kind = Fault::Bomb, .endpoint = "Files/BinaryData", .code = 64});
    launchAndSignIn();
    openTodo(11);
    http->forget();
    startDemo();
    tapNamed("map_mc");
    settle();
    ASSERT_TRUE(find<MapAndLocations>());
    pass(60'000);
    // Unlike the failed picture above, a refused map is not tried again. One request in a minute
    // is expected.
    EXPECT_EQ(http->count("BinaryData"), 1);
}

TEST_F(QuestionNavigation, BackClosesAnOpenPictureOrMapBeforeItAsksToLeave) {
    sample.add(Single, 1)->Files.emplace_back(make<BinaryDataLiteViewModel>())->UId =
        "b83e5d17-90a4-4c26-8f3b-71d0c6e9a202";
    sample.add(Single, 1);
    editTodo(SampleForm::todoId, [](QJsonObject& todo) {
        todo["TodoFileUId"] = "6f1c2a90-3b7d-4e55-9a10-5c8e2d41b701";
    });
    begin();
    waitForPictures();
    for (const char* overlay : {"question_image_mc", "map_mc"}) {
        SCOPED_TRACE(overlay);
        tapNamed(overlay);
        settle();
        ASSERT_TRUE(find<ImageShowBig>() || find<MapAndLocations>());
        // One Back closes one layer. Only when neither the picture nor the map is open does Back
        // ask whether to leave.
        pressBack();
        EXPECT_FALSE(find<ImageShowBig>() || find<MapAndLocations>());
        EXPECT_FALSE(PopMenu1::isOpen());
    }
    pressBack();
    EXPECT_TRUE(dialogShows("do_you_want_to_leave"));
    EXPECT_EQ(pageId(), "form_page");
}

TEST_F(QuestionNavigation, TheMapButtonOfATodoWithoutAMapSaysSo) {
    launchAndSignIn();
    openTodo(13);
    startDemo();
    tapNamed("map_mc");
    settle();
    saveShot("no-map-button");
    EXPECT_TRUE(dialogShows("todo_has_no_map"));
    EXPECT_FALSE(find<MapAndLocations>());
}

TEST_F(QuestionNavigation, ArtWithoutTheRequiredButtonsIsRefused) {
    launch();
    // The symbol names the page's class but holds no children. Creating it has to throw at once,
    // before a page without its buttons can be shown.
    addArt(R"(<symbol name="Bare" class="rudaZevi.ui.pages.questions.QuestionsPage"/>)");
    EXPECT_THROW(ArtLibrary::create<QuestionsPage>("Bare"), TextMessage);
}

} // namespace
} // namespace tavelin
