// The sample forms on each screen shape. With TAVELIN_SHOTS set, the pictures are for a person.

#include "foundation/display/Obj.h"
#include "screens/questions/DentalItem.h"
#include "screens/questions/InterviewTest.h"
#include "support/FakeCamera.h"
#include "widgets/elements/TextParag.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldDate.h"

namespace tavelin {
namespace {

// Each test runs once per screen size. The walks check the geometry of each question and save
// pictures along the way, so a layout that fits one shape and breaks on another is found.
class QuestionLooks : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    QuestionLooks() {
        // The size is set in the constructor, before any test starts the app. The lock on required
        // questions is turned off so that the walk can pass each question without having to answer
        // it.
        options().size = GetParam();
        folder.set("controllTheRequiredQuestions", "false");
    }

    void shoot(const QString& name) {
        // Only the width goes into the name, so two screens of equal width would overwrite each
        // other's pictures.
        saveShot(QStringLiteral("questions-%1-%2").arg(GetParam().width()).arg(name));
    }

    void expectNothingOverlaps() {
        std::vector<QRectF> boxes;
        for (const char* name : {"next_mc", "attach_mc", "lightImage_mc", "timer_mc", "info_mc",
                                 "question_image_mc", "map_mc", "preve_mc"}) {
            // Which controls exist depends on the question. One that is absent is left out, not
            // counted as a fault.
            if (const auto control = find(name))
                boxes.push_back(control->getBounds());
        }
        for (const auto& input : findAll<MovieClip>()) {
            if (input.as<DentalItem>() || input->name() == "anser_field_mc")
                boxes.push_back(input->getBounds());
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            // The inner loop stops before i, so each pair is compared once and no box is compared
            // with itself.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << "Question " << current();
        }
        for (const auto& button : findAll<GozineItem>()) {
            const auto field = Obj::findThisClass<TextParag>(button)->getTextField();
            EXPECT_LE(field->textHeight(), button->height()) << "Question " << current();
        }
    }

    /// However wide the screen, the question reads as one column, and its counter begins where
    /// its text does.
    void expectOneColumn() {
        const QRectF text = find("question_mc")->getBounds();
        // The text reads from right to left, so the first chip and the question must share their
        // right edge, within one unit.
        EXPECT_LE(text.width(), 1168) << "Question " << current();
        EXPECT_NEAR(chip(1)->getBounds().right(), text.right(), 1) << "Question " << current();
    }

    void walkThrough(int todoId) {
        launchAndSignIn();
        installShippedPictureCamera(options().appDir);
        openTodo(todoId);
        startForm();
        // nextAvailable() is read before next() moves on. At the last question it gives false, yet
        // next() still runs once more and opens the question whether to submit, which is checked
        // after the loop.
        for (bool more = true; more; more = questions()->nextAvailable(), next()) {
            const QString name = QStringLiteral("%1-%2").arg(todoId).arg(current());
            pass(1500);
            // An option that switches off other questions would make the walk skip them. The
            // second option is taken when the first one does so.
            if (find<GozineItem>())
                tap(option(0)->data->DisabledFormItemIds.empty() ? option(0) : option(1));
            if (const auto tooth = find<DentalItem>()) {
                tap(tooth);
                tapDialogButton(
                    questions()->currentQuestionViewModel()->SelectOptions[1]->getTitle());
                // The tooth is opened a second time so that the picture shows the selector with a
                // choice already made.
                tap(tooth);
                shoot(name + "-selector");
                tapDialogButton("back");
                tapNamed("attach_mc");
                shoot(name + "-attach");
                tapDialogButton("attach_camera");
                waitForPictures();
                pass(3500);
                tapNamed("lightImage_mc");
                shoot(name + "-photo");
                tapNamed("fullScreenImage_mc");
            }
            if (find<PopField>())
                driver().type(current() < 8 ? "32" : "پاسخگو همکاری خوبی داشت");
            if (find("question_image_mc")) {
                waitForPictures();
                tapNamed("question_image_mc");
                waitForPictures(2);
                shoot(name + "-picture");
                // A tap closes the enlarged picture, so that the checks below measure the question
                // page itself.
                driver().tap(QPointF(512, 300));
            }
            settle();
            expectOneColumn();
            expectNothingOverlaps();
            shoot(name);
        }
        EXPECT_TRUE(dialogShows("questions_finished_save_it"));
    }
};

TEST_P(QuestionLooks, EveryKind) {
    walkThrough(11);
    shoot("submit");
    // No leaves the walk at its last question, where the map button can still be tapped.
    tapDialogButton("no");
    tapNamed("map_mc");
    // The map; the last question has no photograph to preview.
    waitForPictures();
    shoot("map");
}

TEST_P(QuestionLooks, LongTexts) {
    walkThrough(12);
    tapDialogButton("no");
    tap(chip(3));
    ASSERT_TRUE(find("more_mc"));
    // The sum is 599, less 1 for rounding: the hint for more options must begin at 598 or lower on
    // the screen.
    EXPECT_GE(find("more_mc")->getBounds().top(), 67 + 84 + 448 - 1) << "It covers no option";
    // Eight drags of 340 each move the list by up to 2720, enough to bring the thirtieth option to
    // its end.
    for (int i = 0; i < 8; ++i)
        driver().drag({512, 580}, {512, 240}, 200);
    pass(3000);
    tap(option(29));
    EXPECT_TRUE(option(29)->isSelected());
    EXPECT_FALSE(find("more_mc"));
    shoot("last-option");
    tap(chip(1));
    driver().drag({512, 580}, {512, 340}, 200);
    pass(3000);
    tap(option(5));
    shoot("other");
    EXPECT_TRUE(dialogShows("write_otehr_item"));
}

TEST_P(QuestionLooks, TextsBeyondReason) {
    const QString words = "این یک جملهٔ بلند برای آزمودن است ";
    for (const int kind : {Multiple, Dental, Day, Text})
        sample.add(kind, 4, kind == Dental ? 3 : 0)->Item->Title = words.repeated(12);
    // The options of all questions stand in one list. The first question was added with four, so
    // indices 0 to 3 are its options.
    const auto& texts = sample.form->Items->SelectOptions;
    texts[0]->Value = words.repeated(3);
    texts[1]->Value = words.repeated(8);
    // The signs < and & would vanish or break the text if the option were read as markup.
    texts[2]->Value = "سن < 5 & وزن > 10";
    texts[3]->Value = "Fluoride varnish (2.26%)";
    sample.form->Items->ItemChildren[0]->Title = "نیش بالا راست";
    begin();
    const auto field = Obj::findThisClass<TextParag>(option(1))->getTextField();
    // The place of the option is taken before the drags. The text is later measured against this
    // old place, which shows how far it has moved up.
    const QRectF box = option(1)->localBounds().translated(option(1)->localToGlobal({}));
    shoot("beyond-1");
    for (int i = 0; i < 4; ++i)
        driver().drag({box.center().x(), box.top() + 100}, {box.center().x(), box.top() - 20}, 200);
    pass(2000);
    EXPECT_LT(field->getBounds().bottom(), box.top() + 130) << "The option's end can be read";
    for (int number = 2; number <= 4; ++number) {
        next();
        expectNothingOverlaps();
        shoot("beyond-" + QString::number(number));
    }
}

TEST_P(QuestionLooks, AnEmptyFreeTextLeavesTheOptionAsItWas) {
    sample.add(Multiple, 3)->Item->IsNewListItemAllowed = true;
    sample.add(Text);
    begin();
    tap(option(0));
    // Three options were added, so index 3 is the free-text entry. Two blanks count as no text:
    // the entry is unselected and shows its own label again, and the first choice stays.
    tap(option(3));
    shoot("free-text-prompt");
    typeInto(find<PopField>(), "  ");
    tapDialogButton("answer_button");
    settle();
    shoot("free-text-taken-back");
    EXPECT_TRUE(option(0)->isSelected());
    EXPECT_FALSE(option(3)->isSelected());
    EXPECT_TRUE(findText(text("other_items"), option(3)));
}

TEST_P(QuestionLooks, AnEmptyDatePartShowsItsCaretAlone) {
    sample.add(Day);
    sample.add(Text);
    begin();
    const auto field = find<PopFieldDate>();
    tap(field->yearTF);
    shoot("date-year-open");
    EXPECT_FALSE(find("year_hint_mc"));
    // Four digits complete the year, and the caret moves on to the month by itself. So the month
    // loses its hint and the day, not reached yet, keeps it.
    driver().type("1404");
    settle();
    shoot("date-month-open");
    EXPECT_FALSE(find("month_hint_mc"));
    EXPECT_TRUE(find("day_hint_mc"));
}

// The width becomes the end of each test's name. These names must differ, so a new screen needs a
// width not yet in the list.
INSTANTIATE_TEST_SUITE_P(Screens, QuestionLooks,
                         testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
